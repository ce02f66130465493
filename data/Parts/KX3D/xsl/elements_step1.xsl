<?xml version="1.0" encoding="UTF-8"?>
<!-- The first step of a part definition (.kxx): from the first Parts/Part, each Params/var
     becomes a variable of the second step holding its value as text, never read as an
     expression; the part's Shape becomes the second step's template, which writes the Elements
     list. A size of the shape (an element without child elements) is an XPath expression over the
     parameters, "$W div 2"; every other element is copied with its attributes. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform"
                xmlns:out="urn:kx3d:second-step" exclude-result-prefixes="out">
  <xsl:namespace-alias stylesheet-prefix="out" result-prefix="xsl"/>
  <xsl:output method="xml" encoding="UTF-8"/>

  <xsl:template match="/">
    <Sheet>
      <xsl:for-each select="Parts/Part[1]/Params/var">
        <out:variable name="{@name}"><xsl:value-of select="@default"/></out:variable>
      </xsl:for-each>
      <out:template match="/">
        <Elements>
          <xsl:apply-templates select="Parts/Part[1]/Shape/*"/>
        </Elements>
      </out:template>
    </Sheet>
  </xsl:template>

  <xsl:template match="*[not(*) and normalize-space(.) != '']">
    <xsl:copy><out:value-of select="{normalize-space(.)}"/></xsl:copy>
  </xsl:template>

  <xsl:template match="*">
    <xsl:copy><xsl:copy-of select="@*"/><xsl:apply-templates select="*"/></xsl:copy>
  </xsl:template>
</xsl:stylesheet>

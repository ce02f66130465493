<?xml version="1.0" encoding="UTF-8"?>
<!-- The second step of a part definition (.kxx): the first step's variables and template are
     added here as top-level content; run on an empty document, it writes the Elements list. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:output method="xml" encoding="UTF-8"/>
</xsl:stylesheet>

/*
 * Finds a stretch of route between two pieces by a depth-first search that asks about each piece
 * only through the RouteAnswers functions. WalkStretch tries the neighbours of the start in turn;
 * the walker follows a single way in a loop and calls itself at each fork. The result list is
 * touched only by a walk that reached the end, so failed branches leave nothing in it. The second
 * half of the code supplies the answers from the drawing and the main plug-in.
 */
#include "AddIn/KX_SWTool/range/range_walk.h"

#include "AddIn/KX_SWTool/app/main_plugin.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/point_entity.h"
#include "host/db/open.h"

#include <set>

namespace kxswtool {

namespace {

// Holds one search. Between calls m_onPath contains the start and the pieces of the walks still in
// progress, so the start must be marked before the first Stretch call.
class Walker {
public:
    Walker(host::ObjectId end, const RouteAnswers& answers) : m_end(end), m_answers(answers) {}

    // The first step's rule: class 2 keeps off class 2 but may change level.
    bool MayEnterFirst(host::ObjectId from, int fromClass, host::ObjectId to) const
    {
        if (fromClass == 1)
            return m_answers.level(to) == m_answers.level(from);
        if (fromClass == 2)
            return m_answers.pieceClass(to) != 2;
        return true;
    }

    // Classes 0 and 3 set no limit. The rule depends on the piece being left, so a step may be
    // allowed one way and refused the other. Two unreadable levels are both empty and count as
    // equal.
    bool MayEnter(host::ObjectId from, int fromClass, host::ObjectId to) const
    {
        if (fromClass == 1)
            return m_answers.level(to) == m_answers.level(from);
        if (fromClass == 2)
            return m_answers.pieceClass(to) != 2 && m_answers.level(to) == m_answers.level(from);
        return true;
    }

    // A stretch walk from origin into first; on success the pieces walked are appended to list.
    bool Stretch(host::ObjectId origin, host::ObjectId first, host::ObjectIdList& list)
    {
        if (OnPath(first))
            return false;
        // Starts with origin because a calling walk stops at a fork without putting the fork piece
        // on its own path; the deeper walk adds it here, so it appears once.
        host::ObjectIdList path{origin};
        host::ObjectIdList entered;  // taken off the path set when this walk fails
        host::ObjectId previous = origin;
        host::ObjectId cur = first;
        // Takes back only the pieces this call entered. The deeper calls have already removed
        // theirs, so a sibling branch may pass through the same pieces again.
        const auto fail = [&] {
            for (host::ObjectId id : entered)
                m_onPath.erase(id);
            return false;
        };
        for (;;) {
            // Tested before the candidates are gathered, so the walk ends here however many pieces
            // are joined beyond the end.
            if (cur == m_end) {
                list.insert(list.end(), path.begin(), path.end());
                list.push_back(m_end);
                return true;
            }
            m_onPath.insert(cur);
            entered.push_back(cur);
            const int curClass = m_answers.pieceClass(cur);
            host::ObjectIdList candidates;
            for (host::ObjectId next : m_answers.joined(cur))
                if (next != previous && !OnPath(next) && MayEnter(cur, curClass, next))
                    candidates.push_back(next);
            if (candidates.empty())
                return fail();
            if (candidates.size() > 1) {
                // Example: A is joined to B, B to C and D, and D to the end E. The walk from A
                // stops at B; the branch C fails and adds nothing; the branch D appends B, D, E;
                // then this walk appends A, giving B, D, E, A.
                for (host::ObjectId next : candidates) {
                    if (Stretch(cur, next, list)) {
                        list.insert(list.end(), path.begin(), path.end());
                        return true;
                    }
                }
                return fail();
            }
            path.push_back(cur);
            previous = cur;
            cur = candidates.front();
        }
    }

    void MarkOnPath(host::ObjectId id) { m_onPath.insert(id); }

private:
    bool OnPath(host::ObjectId id) const { return m_onPath.count(id) != 0; }

    host::ObjectId m_end;
    // Held by reference, so the answers must outlive the walker. The temporary that PickRange
    // passes lives until WalkStretch returns.
    const RouteAnswers& m_answers;
    std::set<host::ObjectId> m_onPath;
};

// The points of the block definition on the connection layer, erased ones left out.
int ConnectionPointCount(const host::BlockReference& reference)
{
    auto block = host::OpenForRead<host::BlockRecord>(reference.BlockRecordId());
    if (!block)
        return 0;
    int count = 0;
    for (host::ObjectId id : block->EntityIds()) {
        auto mark = host::OpenForRead<host::PointEntity>(id);
        if (mark && &mark->Class() == &host::PointEntity::Type() && mark->Layer() == L"_KX_CONNECT")
            ++count;
    }
    return count;
}

}  // namespace

host::ObjectIdList WalkStretch(host::ObjectId start, host::ObjectId end,
                               const RouteAnswers& answers)
{
    host::ObjectIdList list;
    Walker walker(end, answers);
    // Keeps the walk from coming back to its start. It also means that a start equal to the end is
    // never reached and gives an empty list.
    walker.MarkOnPath(start);
    const int startClass = answers.pieceClass(start);
    for (host::ObjectId next : answers.joined(start)) {
        if (!walker.MayEnterFirst(start, startClass, next))
            continue;
        if (walker.Stretch(start, next, list))
            break;
    }
    return list;
}

// The order of the tests matters: kind 0 wins over any shape, and an unreadable "$P03" gives 1
// without looking at the block. Past the shapes "L" and "T" the connection points decide: exactly
// two give 1, any other count gives 3.
int PieceClass(host::ObjectId piece)
{
    if (SWTool_GetRootKind(piece) == 0)
        return 0;
    std::wstring shape;
    if (SWTool_GetAttData(piece, L"$P03", shape) == 0)
        return 1;
    if (shape == L"L" || shape == L"T")
        return 2;
    auto reference = host::OpenForRead<host::BlockReference>(piece);
    if (!reference)
        return 3;
    return ConnectionPointCount(*reference) == 2 ? 1 : 3;
}

RouteAnswers MainPlugInAnswers()
{
    RouteAnswers answers;
    answers.joined = [](host::ObjectId piece) {
        host::ObjectIdList joined;
        (void)SWTool_GetLinkRoot(piece, joined);
        return joined;
    };
    answers.pieceClass = &PieceClass;
    answers.level = [](host::ObjectId piece) {
        std::wstring level;
        (void)SWTool_GetAttData(piece, L"S401", level);
        return level;
    };
    return answers;
}

}  // namespace kxswtool

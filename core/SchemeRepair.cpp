// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/SchemeRepair.h"

#include "core/Contrast.h"
#include "core/NearestColor.h"
#include "core/Oklab.h"
#include "core/VisionChecks.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

namespace repair {

namespace {

constexpr int B = slotIndex(SchemeSlot::BGCOLOR);
constexpr int T = slotIndex(SchemeSlot::TEXT);
constexpr int L = slotIndex(SchemeSlot::LINK);
constexpr int V = slotIndex(SchemeSlot::VLINK);

constexpr double infinity = std::numeric_limits<double>::infinity();

int visionIndex(Vision vision)
{
    return int(std::find(visionTypes.begin(), visionTypes.end(), vision) - visionTypes.begin());
}

struct Partner {
    int slot;
    double needed;
};

// The checks an attribute takes part in, seen from it.
std::vector<Partner> partnersOf(int slot)
{
    std::vector<Partner> partners;
    for (const Check& check : checks()) {
        if (slotIndex(check.foreground) == slot)
            partners.push_back({slotIndex(check.against), check.needed});
        else if (slotIndex(check.against) == slot)
            partners.push_back({slotIndex(check.foreground), check.needed});
    }
    return partners;
}

// The colours the attribute may take with the colours of `scheme` around
// it, counting only the partners `counted` names: exact, to the last bit of
// the checks' own ratio.
nearest::Allowed allowedFor(
    int slot, const SchemeColors& scheme, const std::vector<Vision>& visions, const std::array<bool, 4>& counted)
{
    nearest::Allowed allowed{};
    for (Vision vision : visions) {
        nearest::Ranges ranges = nearest::anyLuminance();
        for (const Partner& partner : partnersOf(slot)) {
            if (counted[partner.slot]) {
                ranges = nearest::intersect(
                    ranges, nearest::reaching(nearest::seenLuminance(vision, scheme[partner.slot]), partner.needed));
            }
        }
        allowed[visionIndex(vision)] = ranges;
    }
    return allowed;
}

constexpr std::array<bool, 4> everyPartner = {true, true, true, true};

// --- The coarse stage --------------------------------------------------
//
// A lattice of colours, a few levels apart in each channel and sorted by
// luminance, answers "the nearest lattice colour at least (at most) this
// light" by a binary search once each attribute's nearest ones at every
// luminance are listed. Over it the search tries every choice of
// background and text worth trying and settles where each colour sits
// against the others; the exact search over all 8-bit colours then
// finishes each attribute from there.

constexpr int latticeLevels = 52;

struct Lattice {
    std::vector<TColor> color;
    std::vector<float> L, a, b;
    std::vector<float> luminance; // rising

    std::size_t size() const { return color.size(); }
    std::size_t bytes() const { return size() * (sizeof(TColor) + 4 * sizeof(float)); }
};

const Lattice& lattice()
{
    static const Lattice built = [] {
        struct Entry {
            float luminance;
            TColor color;
        };
        std::vector<Entry> entries;
        entries.reserve(latticeLevels * latticeLevels * latticeLevels);
        for (int r = 0; r < latticeLevels; ++r) {
            for (int g = 0; g < latticeLevels; ++g) {
                for (int b = 0; b < latticeLevels; ++b) {
                    const auto level = [](int i) { return int(std::lround(i * 255.0 / (latticeLevels - 1))); };
                    const TColor color = rgbColor(level(r), level(g), level(b));
                    entries.push_back({float(contrast::relativeLuminance(color)), color});
                }
            }
        }
        std::sort(entries.begin(), entries.end(), [](const Entry& x, const Entry& y) {
            return std::tie(x.luminance, x.color) < std::tie(y.luminance, y.color);
        });
        Lattice lattice;
        for (const Entry& entry : entries) {
            const Oklab lab = oklab(entry.color);
            lattice.color.push_back(entry.color);
            lattice.L.push_back(float(lab.L));
            lattice.a.push_back(float(lab.a));
            lattice.b.push_back(float(lab.b));
            lattice.luminance.push_back(entry.luminance);
        }
        return lattice;
    }();
    return built;
}

// One attribute against the lattice: the lattice colours nearest it at each
// luminance, going up and going down. Its distances to all of them are
// needed only to find those; afterwards one is worked out again when wanted,
// so the profiles of four attributes never hold four such tables at once.
struct Profile {
    TColor original = 0;
    double originalLuminance = 0;
    float L0 = 0, a0 = 0, b0 = 0;
    std::vector<int> up; // where the nearest at or above a luminance changes; rising index
    std::vector<int> down; // the same at or below; rising index

    explicit Profile(TColor color)
        : original(color)
        , originalLuminance(contrast::relativeLuminance(color))
    {
        const Oklab lab = oklab(color);
        L0 = float(lab.L);
        a0 = float(lab.a);
        b0 = float(lab.b);
        const Lattice& grid = lattice();
        const std::size_t n = grid.size();
        // One plain loop over the three columns, which the compiler can
        // vectorise; left uninitialised, as every entry is written.
        const std::unique_ptr<float[]> distances(new float[n]);
        const float *gridL = grid.L.data(), *gridA = grid.a.data(), *gridB = grid.b.data();
        for (std::size_t i = 0; i < n; ++i) {
            const float dL = gridL[i] - L0, da = gridA[i] - a0, db = gridB[i] - b0;
            distances[i] = dL * dL + da * da + db * db;
        }
        float least = std::numeric_limits<float>::infinity();
        for (std::size_t i = 0; i < n; ++i) {
            if (distances[i] < least) {
                least = distances[i];
                down.push_back(int(i));
            }
        }
        least = std::numeric_limits<float>::infinity();
        for (std::size_t i = n; i-- > 0;) {
            if (distances[i] < least) {
                least = distances[i];
                up.push_back(int(i));
            }
        }
        std::reverse(up.begin(), up.end());
    }

    // Squared, to a lattice colour.
    float distance(std::size_t i) const
    {
        const Lattice& grid = lattice();
        const float dL = grid.L[i] - L0, da = grid.a[i] - a0, db = grid.b[i] - b0;
        return dL * dL + da * da + db * db;
    }
};

// Luminance ranges for the coarse stage: the formula without the last-bit
// care, in floats as the lattice keeps them.
struct Span {
    double low, high;
};
// At most four: two from each partner. Kept off the heap, as the layouts
// ask for them in their hundreds of thousands.
struct Spans {
    std::array<Span, 4> span{};
    int count = 0;
    void add(const Span& s) { span[count++] = s; }
    const Span* begin() const { return span.data(); }
    const Span* end() const { return span.data() + count; }
};

Spans reachingRoughly(double partner, double needed)
{
    Spans spans;
    const double darker = (partner + 0.05) / needed - 0.05;
    const double lighter = needed * (partner + 0.05) - 0.05;
    if (darker >= 0)
        spans.add({-1.0, darker});
    if (lighter <= 1.0)
        spans.add({lighter, 2.0});
    return spans;
}

Spans intersectSpans(const Spans& x, const Spans& y)
{
    Spans both;
    for (const Span& a : x) {
        for (const Span& b : y) {
            const Span common{std::max(a.low, b.low), std::min(a.high, b.high)};
            if (common.low <= common.high)
                both.add(common);
        }
    }
    return both;
}

bool within(const Spans& spans, double luminance)
{
    return std::any_of(spans.begin(), spans.end(),
        [luminance](const Span& span) { return span.low <= luminance && luminance <= span.high; });
}

struct Choice {
    double cost = infinity;
    TColor color = 0;
    double luminance = 0;
};

Choice latticeChoice(const Profile& profile, int index)
{
    const Lattice& grid = lattice();
    return {std::sqrt(double(profile.distance(std::size_t(index)))), grid.color[index], grid.luminance[index]};
}

// The lattice colour nearest the profile's attribute with its luminance in
// the spans, or the attribute itself when its own is.
Choice coarseNearest(const Profile& profile, const Spans& allowed)
{
    const double own = profile.originalLuminance;
    if (within(allowed, own))
        return {0.0, profile.original, own};
    const std::vector<float>& luminance = lattice().luminance;
    Choice best;
    for (const Span& span : allowed) {
        const int first =
            int(std::lower_bound(luminance.begin(), luminance.end(), float(span.low)) - luminance.begin());
        const int last =
            int(std::upper_bound(luminance.begin(), luminance.end(), float(span.high)) - luminance.begin());
        if (first >= last)
            continue;
        int found = -1;
        // The nearest at or beyond the end the attribute stands outside of;
        // it lies in the span unless the span is narrower than the gap.
        if (own < span.low) {
            const auto k = std::lower_bound(profile.up.begin(), profile.up.end(), first);
            if (k != profile.up.end() && *k < last)
                found = *k;
        } else {
            const auto k = std::upper_bound(profile.down.begin(), profile.down.end(), last - 1);
            if (k != profile.down.begin() && *(k - 1) >= first)
                found = *(k - 1);
        }
        if (found < 0) {
            float least = std::numeric_limits<float>::infinity();
            for (int i = first; i < last; ++i) {
                const float d = profile.distance(std::size_t(i));
                if (d < least) {
                    least = d;
                    found = i;
                }
            }
        }
        const Choice choice = latticeChoice(profile, found);
        if (choice.cost < best.cost)
            best = choice;
    }
    return best;
}

// A way the scheme could sit, found on the lattice: the colours and their cost.
struct Layout {
    double cost = infinity;
    SchemeColors colors{};
};

// Where each attribute stands against the original and the others: layouts
// that differ here are different answers, not two nearby points of one.
using LayoutKind = std::array<int, 6>;

int side(double now, double before)
{
    return now > before ? 1 : now < before ? 2 : 0;
}

class CoarseSearch {
public:
    CoarseSearch(const SchemeColors& scheme, const Locks& locks)
        : scheme_(scheme)
        , locks_(locks)
    {
        for (int slot = 0; slot < 4; ++slot) {
            if (!locks[slot])
                profiles_[slot].emplace(scheme[slot]);
        }
        backgrounds_ = hubChoices(B);
        texts_ = hubChoices(T);
    }

    // The best layouts of different kinds, best first. `margin` asks each
    // ratio for that much more than the check does.
    std::vector<Layout> best(std::size_t count, double margin) const
    {
        double bestCost = infinity;
        std::map<LayoutKind, Layout> kinds;
        const double background0 = contrast::relativeLuminance(scheme_[B]);
        const double text0 = contrast::relativeLuminance(scheme_[T]);
        for (const Choice& background : backgrounds_) {
            // Sorted by cost: once the hubs alone cost this much, stop.
            if (background.cost >= reach(bestCost))
                break;
            for (const Choice& text : texts_) {
                if (background.cost + text.cost >= reach(bestCost))
                    break;
                const std::optional<Layout> layout = complete(background, text, margin);
                if (!layout)
                    continue;
                bestCost = std::min(bestCost, layout->cost);
                const double link = contrast::relativeLuminance(layout->colors[L]);
                const double visited = contrast::relativeLuminance(layout->colors[V]);
                const LayoutKind kind = {side(background.luminance, background0), side(text.luminance, text0),
                    side(link, background.luminance), side(link, text.luminance), side(visited, background.luminance),
                    side(visited, text.luminance)};
                Layout& kept = kinds[kind];
                if (layout->cost < kept.cost)
                    kept = *layout;
            }
        }
        std::vector<Layout> layouts;
        for (const auto& [kind, layout] : kinds)
            layouts.push_back(layout);
        std::sort(layouts.begin(), layouts.end(), [](const Layout& x, const Layout& y) { return x.cost < y.cost; });
        if (layouts.size() > count)
            layouts.resize(count);
        return layouts;
    }

    // Whether there is any layout at all, the search stopping at the first.
    bool possible(double margin) const
    {
        for (const Choice& background : backgrounds_) {
            for (const Choice& text : texts_) {
                if (complete(background, text, margin))
                    return true;
            }
        }
        return false;
    }

private:
    // Layouts worth finishing: a little worse than the best on the lattice
    // may be the best once every 8-bit colour is open to it.
    static double reach(double best) { return best * 1.25 + 0.02; }

    std::vector<Choice> hubChoices(int slot) const
    {
        std::vector<Choice> choices{{0.0, scheme_[slot], contrast::relativeLuminance(scheme_[slot])}};
        if (profiles_[slot]) {
            const Profile& profile = *profiles_[slot];
            for (const std::vector<int>* list : {&profile.up, &profile.down}) {
                for (int index : *list)
                    choices.push_back(latticeChoice(profile, index));
            }
        }
        std::sort(choices.begin(), choices.end(), [](const Choice& x, const Choice& y) { return x.cost < y.cost; });
        return choices;
    }

    std::optional<Layout> complete(const Choice& background, const Choice& text, double margin) const
    {
        const auto reaches = [margin](double x, double y, double needed) {
            return contrast::luminanceRatio(x, y) >= needed * margin;
        };
        if (!reaches(background.luminance, text.luminance, contrast::normalTextAA))
            return std::nullopt;
        Layout layout;
        layout.cost = background.cost + text.cost;
        layout.colors = scheme_;
        layout.colors[B] = background.color;
        layout.colors[T] = text.color;
        for (int slot : {L, V}) {
            if (locks_[slot]) {
                const double own = contrast::relativeLuminance(scheme_[slot]);
                if (!reaches(own, background.luminance, contrast::normalTextAA)
                    || !reaches(own, text.luminance, contrast::linkFromText))
                    return std::nullopt;
                continue;
            }
            const Spans allowed = intersectSpans(reachingRoughly(background.luminance, contrast::normalTextAA * margin),
                reachingRoughly(text.luminance, contrast::linkFromText * margin));
            const Choice choice = coarseNearest(*profiles_[slot], allowed);
            if (choice.cost == infinity)
                return std::nullopt;
            layout.cost += choice.cost;
            layout.colors[slot] = choice.color;
        }
        return layout;
    }

    const SchemeColors& scheme_;
    const Locks& locks_;
    std::array<std::optional<Profile>, 4> profiles_;
    std::vector<Choice> backgrounds_;
    std::vector<Choice> texts_;
};

// --- The exact stage ---------------------------------------------------

// The exact answers already found in one suggestion: several layouts often
// share the colours an attribute is checked against.
class NearestCache {
public:
    // None also when the nearest lies farther than `limit`.
    std::optional<TColor> nearest(int slot, const SchemeColors& colors, const SchemeColors& scheme,
        const std::vector<Vision>& visions, TColor known, double limit)
    {
        // Only the partners' colours decide the answer.
        SchemeColors key{};
        for (const Partner& partner : partnersOf(slot))
            key[partner.slot] = colors[partner.slot];
        const auto found = answers_.find({slot, key});
        if (found != answers_.end())
            return found->second;
        const std::optional<TColor> answer =
            nearest::nearestAllowedWithin(scheme[slot], allowedFor(slot, colors, visions, everyPartner), known, limit);
        // "None within the limit" is no answer for a later, wider limit.
        if (answer || limit == infinity)
            answers_.emplace(std::pair{slot, key}, answer);
        return answer;
    }

private:
    std::map<std::pair<int, SchemeColors>, std::optional<TColor>> answers_;
};

// Each free attribute in turn moves to the colour nearest its own that
// passes its checks with the others as they now stand. Every check that
// involves a free attribute holds after that attribute's move, so after one
// round the scheme passes. A round that would end farther from the scheme
// than `budget` (the best found so far) is given up as soon as that is
// certain, sparing the searches it would still make.
std::optional<SchemeColors> finishRound(SchemeColors colors, const SchemeColors& scheme, const Locks& locks,
    const std::vector<Vision>& visions, NearestCache& cache, double budget)
{
    double spent = 0;
    for (int slot : {B, T, L, V}) {
        if (locks[slot])
            continue;
        // A whisker over, so a tie in another rounding is not lost here.
        const double limit = budget - spent + 1e-9;
        if (limit < 0)
            return std::nullopt;
        const std::optional<TColor> found = cache.nearest(slot, colors, scheme, visions, colors[slot], limit);
        if (!found)
            return std::nullopt;
        colors[slot] = *found;
        spent += deltaEOK(scheme[slot], *found);
    }
    return colors;
}

std::optional<SchemeColors> search(const SchemeColors& scheme, const Locks& locks, Goal goal)
{
    const std::vector<Vision> visions = visionsOf(goal);
    // The lattice knows typical luminance only: for the dichromacies a
    // layout is laid out with room to spare, more each time the exact stage
    // finds no colour that passes for every vision type.
    const std::vector<double> margins =
        goal == Goal::AA ? std::vector<double>{1.0} : std::vector<double>{1.0, 1.05, 1.12, 1.25, 1.45};
    const CoarseSearch coarse(scheme, locks);
    NearestCache cache;
    for (double margin : margins) {
        std::optional<SchemeColors> best;
        double bestDistance = infinity;
        std::vector<SchemeColors> tried;
        for (const Layout& layout : coarse.best(3, margin)) {
            // Background and text a shade from those of a layout already
            // finished: the same answer, found again at the same cost.
            const auto alike = [&layout](const SchemeColors& other) {
                return deltaEOK(layout.colors[B], other[B]) < 0.03 && deltaEOK(layout.colors[T], other[T]) < 0.03;
            };
            if (std::any_of(tried.begin(), tried.end(), alike))
                continue;
            tried.push_back(layout.colors);
            const std::optional<SchemeColors> finished =
                finishRound(layout.colors, scheme, locks, visions, cache, bestDistance);
            if (!finished || !passes(*finished, goal))
                continue;
            const double distance = schemeDistance(scheme, *finished);
            if (distance < bestDistance) {
                bestDistance = distance;
                best = finished;
            }
        }
        if (!best)
            continue;
        // A second round lets the background and text follow where the
        // links went, when they can move at all.
        if (!locks[B] || !locks[T]) {
            const std::optional<SchemeColors> again = finishRound(*best, scheme, locks, visions, cache, bestDistance);
            if (again && passes(*again, goal) && schemeDistance(scheme, *again) < bestDistance)
                best = again;
        }
        return best;
    }
    return std::nullopt;
}

// --- Saying why nothing passes ------------------------------------------

QString nameList(const QStringList& names, const QString& last)
{
    if (names.size() < 2)
        return names.join(QString());
    return names.mid(0, names.size() - 1).join(QStringLiteral(", ")) + QLatin1Char(' ') + last + QLatin1Char(' ')
        + names.constLast();
}

QString lowerName(int slot)
{
    switch (slot) {
    case B: return QStringLiteral("background");
    case T: return QStringLiteral("text");
    case L: return QStringLiteral("link");
    case V: return QStringLiteral("visited link");
    }
    return {};
}

// How the colour of `slot` relates to its partner in a sentence that starts
// "No link colour reaches ...".
QString against(int slot, int partner)
{
    if (partner == B)
        return QStringLiteral("on this background");
    if (partner == T)
        return QStringLiteral("against the text");
    if (slot == B)
        return partner == L ? QStringLiteral("under the links") : QStringLiteral("under the visited links");
    return partner == L ? QStringLiteral("against the links") : QStringLiteral("against the visited links");
}

// "Links on background reach": the start of a sentence about a check.
QString pairReaches(int check)
{
    static const char* const starts[checkCount] = {
        "Text on background reaches",
        "Links on background reach",
        "Visited links on background reach",
        "Links against text reach",
        "Visited links against text reach",
    };
    return QLatin1String(starts[check]);
}

QString forVisions(Goal goal)
{
    return goal == Goal::EveryVision ? QStringLiteral(" for every vision type") : QString();
}

// Whether some scheme passes with these locks, as far as the lattice can
// tell with typical vision: cheap enough to ask once for each kept attribute.
bool roughlyPossible(const SchemeColors& scheme, const Locks& locks)
{
    return CoarseSearch(scheme, locks).possible(1.0);
}

// Which of the kept attributes, let go one at a time, would let a scheme
// pass; all of them when none alone would.
QString unlockAdvice(const SchemeColors& scheme, const Locks& locks, const std::vector<int>& candidates)
{
    QStringList helping;
    for (int slot : candidates) {
        Locks fewer = locks;
        fewer[slot] = false;
        if (roughlyPossible(scheme, fewer))
            helping += attributeName(schemeSlots[slot]);
    }
    if (!helping.isEmpty())
        return QStringLiteral("unlock ") + nameList(helping, QStringLiteral("or"));
    QStringList all;
    for (int slot : candidates)
        all += attributeName(schemeSlots[slot]);
    if (all.isEmpty())
        return {};
    return QStringLiteral("unlock ") + nameList(all, QStringLiteral("and"));
}

QString impossibleReason(const SchemeColors& scheme, const Locks& locks, Goal goal)
{
    const std::vector<Vision> visions = visionsOf(goal);
    // A check between two kept colours: only letting one of them go helps.
    for (const FailedCheck& failed : failedChecks(scheme, goal)) {
        const Check& check = checks()[failed.check];
        const int fg = slotIndex(check.foreground), bg = slotIndex(check.against);
        if (locks[fg] && locks[bg]) {
            const QString seen =
                failed.vision == Vision::Typical ? QString() : QStringLiteral(" for ") + visionName(failed.vision);
            return QStringLiteral("%1 only %2:1%3, not %4:1, while both colours are kept; unlock %5 or %6")
                .arg(pairReaches(failed.check), contrast::ratioText(failed.ratio), seen, QString::number(check.needed),
                    attributeName(check.against), attributeName(check.foreground));
        }
    }
    // One free attribute against the kept ones alone.
    for (int slot : {B, T, L, V}) {
        if (locks[slot])
            continue;
        std::array<bool, 4> kept{};
        std::vector<int> keptPartners;
        for (const Partner& partner : partnersOf(slot)) {
            if (locks[partner.slot]) {
                kept[partner.slot] = true;
                keptPartners.push_back(partner.slot);
            }
        }
        if (keptPartners.empty() || nearest::anyAllowed(allowedFor(slot, scheme, visions, kept)))
            continue;
        // "4.5:1 on this background and 3:1 against the text".
        QStringList parts;
        for (double needed : {contrast::normalTextAA, contrast::linkFromText}) {
            QStringList whom;
            for (const Partner& partner : partnersOf(slot)) {
                if (locks[partner.slot] && partner.needed == needed)
                    whom += against(slot, partner.slot);
            }
            if (!whom.isEmpty())
                parts += QStringLiteral("%1:1 %2").arg(QString::number(needed), nameList(whom, QStringLiteral("and")));
        }
        const QString advice = unlockAdvice(scheme, locks, keptPartners);
        return QStringLiteral("No %1 colour reaches %2%3; %4")
            .arg(lowerName(slot), parts.join(QStringLiteral(" and ")), forVisions(goal), advice);
    }
    // Only the free ones together.
    QStringList free;
    std::vector<int> kept;
    for (int slot : {B, T, L, V}) {
        if (locks[slot])
            kept.push_back(slot);
        else
            free += lowerName(slot);
    }
    const QString advice = unlockAdvice(scheme, locks, kept);
    QString sentence = QStringLiteral("No %1 colours pass every check together%2")
                           .arg(nameList(free, QStringLiteral("and")), forVisions(goal));
    if (locks[B])
        sentence.replace(QStringLiteral(" together"), QStringLiteral(" together on this background"));
    return advice.isEmpty() ? sentence : sentence + QStringLiteral("; ") + advice;
}

} // namespace

Suggestion suggestRepair(const SchemeColors& scheme, const Locks& locks, Goal goal)
{
    Suggestion suggestion;
    suggestion.colors = scheme;
    if (passes(scheme, goal))
        return suggestion;
    if (const std::optional<SchemeColors> found = search(scheme, locks, goal)) {
        suggestion.outcome = Suggestion::Outcome::Repaired;
        suggestion.colors = *found;
        suggestion.distance = schemeDistance(scheme, *found);
        return suggestion;
    }
    suggestion.outcome = Suggestion::Outcome::Impossible;
    suggestion.reason = impossibleReason(scheme, locks, goal);
    return suggestion;
}

double schemeDistance(const SchemeColors& a, const SchemeColors& b)
{
    double sum = 0;
    for (int i = 0; i < 4; ++i)
        sum += deltaEOK(a[i], b[i]);
    return sum;
}

std::size_t searchTableBytes()
{
    return lattice().bytes();
}

} // namespace repair

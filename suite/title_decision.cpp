/*
 * Decides, for one top-level window, whether the sweep closes it, renames it or raises it, from
 * the window's read state alone. Close checks come before any renaming. Renaming walks appNames()
 * entry by entry, with brandedName() giving each replacement. The caller keeps the raised-once set
 * and adds to it.
 */
#include "title_decision.h"

namespace tavrin {

namespace {

constexpr std::u16string_view kEngineWord = u"LibreOffice";
constexpr std::u16string_view kSuiteWord = u"Tavrin";
constexpr std::u16string_view kStartCenter = u"LibreOffice Start Center";
constexpr std::u16string_view kBrandedStartCenter = u"Tavrin Start Center";

bool startsWith(const std::u16string &text, std::u16string_view prefix)
{
    // A text shorter than the prefix compares unequal, so it never counts as starting with it.
    return text.compare(0, prefix.size(), prefix) == 0;
}

bool closesByTitle(const std::u16string &title)
{
    return title == u"Select a Template" || title == u"Template Manager" || startsWith(title, kStartCenter)
           || startsWith(title, kBrandedStartCenter);
}

void replaceAll(std::u16string &text, std::u16string_view from, std::u16string_view to)
{
    // Searching resumes just past the inserted text, so each match is replaced once and the loop
    // ends even when `to` holds `from`.
    for (std::size_t at = text.find(from); at != std::u16string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

} // namespace

const std::array<std::u16string_view, 7> &appNames()
{
    static const std::array<std::u16string_view, 7> names{
        u"LibreOffice Writer", u"LibreOffice Calc", u"LibreOffice Impress", u"LibreOffice Base",
        u"LibreOffice Draw",   u"LibreOffice Math", u"LibreOffice Start Center",
    };
    return names;
}

std::u16string brandedName(std::u16string_view appName)
{
    std::u16string branded(appName);
    replaceAll(branded, kEngineWord, kSuiteWord);
    return branded;
}

platform::WindowAction decideWindow(const platform::TopWindow &window, const RaisedOnceSet &raisedOnce)
{
    platform::WindowAction action;
    if (!window.visible || !window.engineOwned || !window.suiteProfile || window.title.empty())
        return action;
    // Checked before the names: a start centre's title also holds a start-centre entry of
    // appNames(), and would otherwise only be renamed and raised.
    if (window.engineStartCentre || closesByTitle(window.title)) {
        action.close = true;
        return action;
    }

    bool holdsAppName = false;
    for (const std::u16string_view name : appNames()) {
        holdsAppName = holdsAppName || window.title.find(name) != std::u16string::npos
                       || window.title.find(brandedName(name)) != std::u16string::npos;
    }
    if (!holdsAppName)
        return action;

    // The whole title is rewritten: replacing ASCII names never touches a surrogate pair.
    std::u16string rebranded = window.title;
    for (const std::u16string_view name : appNames())
        replaceAll(rebranded, name, brandedName(name));
    // A title that already carries the suite's names gives no new title, but the window may still
    // be raised below.
    if (rebranded != window.title)
        action.newTitle = std::move(rebranded);
    action.raise = !window.raisedMark && raisedOnce.count(window.handle) == 0;
    return action;
}

} // namespace tavrin

#pragma once

#include "menu/models/tree/MenuLevel.h"

#include <QString>

#include <map>
#include <optional>

namespace Menu::Texts {

// Titles of menu levels, translated in the context "TextsMenuLevel". A level that exists once per
// coil, fan, sensor or I/O point is titled by its family ("Coil #%1") and the sub-index plus one.
class TextsMenuLevel
{
public:
    // Without a sub-index the plain title; a level outside the families gets "@<sub-index>".
    // A level without a title gives "[<key><suffix>]" with a warning.
    static QString getText(Models::MenuLevel::Levels level, std::optional<int> subidx = std::nullopt);
    // The title of a page at that position: numbered for a level shown once per instance ("Coil 2"),
    // the coil and the plain title for a pump's page ("Coil 2: Pump 1"), the plain title otherwise.
    static QString getPageTitle(Models::MenuLevel::Levels level, int subidx);

private:
    static const std::map<Models::MenuLevel::Levels, const char *> m_texts;
};

} // namespace Menu::Texts

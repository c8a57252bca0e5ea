#pragma once
// The squared paper of a working after a step, drawn as text by the marks' squares (x, y): three
// characters a square, the first of them its left edge ("|" where a stroke runs, ")" where the
// bracket curves), the other two its content right-aligned; a crossed-out mark has "/" in
// front, a digit in a corner "'" in front; a dot is "."; under each row a line of its rules
// ("---" a square, "___" for the bracket's line over the row below). The times signs "×" and
// "·" are drawn "X" and "*", one character each. Trailing blanks and empty lines are left out.

#include <string>
#include <vector>

#include "practice/method.h"

inline std::vector<std::string> Squares(const practice::TWorking &w, std::size_t step)
{
    using practice::TMarkRole;
    const auto rows = static_cast<std::size_t>(w.paperRows);
    const auto width = 3 * static_cast<std::size_t>(w.paperColumns + 1);
    std::vector<std::string> content(rows, std::string(width, ' '));
    std::vector<std::string> under(rows + 1, std::string(width, ' ')); // under[r]: the line under row r - 1
    const auto at = [](int x) { return 3 * static_cast<std::size_t>(x); };
    // Corner digits go in after the digits whose squares they share.
    std::vector<const practice::TMark *> marks;
    for (const practice::TMark &m : w.marks)
        if (practice::OnPaper(m, step) && m.role != TMarkRole::Added)
            marks.push_back(&m);
    for (const practice::TMark &m : w.marks)
        if (practice::OnPaper(m, step) && m.role == TMarkRole::Added)
            marks.push_back(&m);
    for (const practice::TMark *m : marks) {
        const auto y = static_cast<std::size_t>(m->y);
        switch (m->role) {
        case TMarkRole::Rule:
        case TMarkRole::Line:
            under[y + 1].replace(at(m->x), at(m->width), std::string(at(m->width), '-'));
            break;
        case TMarkRole::Bracket:
            under[y].replace(at(m->x) + 1, at(m->width) - 1, std::string(at(m->width) - 1, '_'));
            content[y][at(m->x)] = ')';
            break;
        case TMarkRole::Stroke:
            for (int r = 0; r < m->height; ++r)
                content[y + static_cast<std::size_t>(r)][at(m->x)] = '|';
            break;
        case TMarkRole::Added: {
            std::string &line = content[y];
            const std::size_t digit = at(m->x) + 2;
            line[digit - 1] = '\'';
            if (line[digit] == ' ')
                line[digit] = m->text[0];
            break;
        }
        default: {
            std::string text = (practice::CrossedOutBy(*m, step) ? "/" : "") + m->text;
            if (m->text == "\u00D7")
                text = "X";
            else if (m->text == "\u00B7")
                text = "*";
            const std::size_t end = at(m->x + m->width);
            const std::size_t start = end >= text.size() ? end - text.size() : 0;
            content[y].replace(start, text.size(), text);
            break;
        }
        }
    }
    std::vector<std::string> out;
    const auto add = [&out](std::string line) {
        line.erase(line.find_last_not_of(' ') + 1);
        if (!line.empty())
            out.push_back(line);
    };
    for (std::size_t r = 0; r < rows; ++r) {
        add(under[r]);
        add(content[r]);
    }
    add(under[rows]);
    return out;
}

/*
 * Picks which picture path to show for a language: only the six worded pictures get their
 * language's folder, and any other path comes back unchanged.
 */
#include "pictures.h"

#include <algorithm>
#include <iterator>

namespace pictures {

QString InLanguage(const QString &path, const QString &code)
{
    const bool worded = std::any_of(std::begin(WordedPictures), std::end(WordedPictures),
                                    [&](const char *english) { return path == QLatin1String(english); });
    // An empty code or "en" keeps the English path, since the English picture is English's own
    // version.
    if (!worded || code.isEmpty() || code == QLatin1String("en"))
        return path;
    return LanguageVersion(path, code);
}

} // namespace pictures

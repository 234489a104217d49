#pragma once

#include <QStringView>

#include <functional>
#include <optional>

// Character references as a browser reads them in a page's text: "&nbsp;",
// "&#8239;", "&#x202F;", a number without its ";" ("&#8239 ") and the names
// that may go without it ("&nbsp146").
namespace HtmlReferences {

struct Reference {
    qsizetype length; // of the written reference, "&" and ";" included
    char32_t first;
    char32_t second; // 0 for a reference that stands for one character
};

// The reference that `text` begins with, or nothing when its "&" stands for
// itself. Only names of characters other than letters are known
// (HtmlReferenceTable): any other name stands as written, "&" and letters,
// which is what a browser shows for a name it does not know.
std::optional<Reference> At(QStringView text);

// Whether `text` is a known reference cut before its end: "&", "&#", "&#82",
// "&#x2", "&thin", "&nbsp" (whose ";" may follow). With `wanted`, only one
// whose further letters or digits could still make it stand for a character
// that `wanted` holds for (for a name, its first character): "&#4" could
// still be "&#48;", "&nbs" only a no-break space.
bool CutShort(QStringView text, const std::function<bool(char32_t)>& wanted = {});

}

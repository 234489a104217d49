#pragma once

#include <span>

// HTML's named character references that stand for something other than a
// letter, as HTML lists them ("nbsp" U+00A0, "thinsp" U+2009, "comma" ",").
namespace HtmlReferenceTable {

struct Name {
    const char* name; // without its ";"
    char32_t first;
    char32_t second; // 0 for a reference that stands for one character
    bool bare;       // also read without its ";", as in "&nbsp146"
};

// Sorted by name, upper case before lower ("AMP" before "amp").
std::span<const Name> Names();

}

// SPDX-License-Identifier: MIT
#pragma once

#include <initializer_list>
#include <string>

namespace tumblot {

// One text of the catalogue (app/text_catalogue.h): the context it is translated in, as Qt
// Linguist groups texts, and its Japanese source, which is the text shown when no
// translation is in force.
struct Text {
    const char* context;
    const char* source;
};

// A catalogue entry. Qt Linguist's lupdate reads it as QT_TRANSLATE_NOOP(context, source).
#define TUMBLOT_TEXT(context, source) \
    ::tumblot::Text { context, source }

// Where a text's translation comes from. The program installs one at start (the Qt side,
// through the toolkit's translators); without one every text is its Japanese source.
class Translation {
  public:
    virtual ~Translation() = default;
    virtual std::string Translate(const Text& text) const = 0;
};

// Puts translation in force for every later Tr, or the Japanese sources for nullptr. The
// translation must outlive its use; the program installs one before any window exists.
void InstallTranslation(const Translation* translation);

// A text in the language in force.
std::string Tr(const Text& text);

// A text in the language in force with its placeholders %1 to %9 replaced by args in order.
// An argument is taken as it is: a path holding "%1" is not read as a placeholder.
std::string Tr(const Text& text, std::initializer_list<std::string> args);

}  // namespace tumblot

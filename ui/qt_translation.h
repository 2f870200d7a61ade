// SPDX-License-Identifier: MIT
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QTranslator>
#include <initializer_list>
#include <string>

#include "app/language.h"
#include "app/translation.h"

namespace tumblot {

// The catalogue's texts through Qt's translators (QCoreApplication::translate): the program's
// translation for the language chosen, none for Japanese.
class QtTranslation : public Translation {
  public:
    std::string Translate(const Text& text) const override;
};

// A catalogue text in the language in force, for a widget.
QString TrQt(const Text& text);
QString TrQt(const Text& text, std::initializer_list<std::string> args);

// The language of the system's UI (the LANGUAGE variable first, then the locale or the
// user's Windows UI languages), chosen as ChooseLanguage says.
Language SystemLanguage();

// Puts a language in force for the application's lifetime: for English the program's
// English translation, for Japanese Qt's own Japanese texts (its buttons, --help), and the
// catalogue resolved through them. Removes what it installed when it goes.
class LanguageSetup {
  public:
    explicit LanguageSetup(Language language);
    ~LanguageSetup();
    LanguageSetup(const LanguageSetup&) = delete;
    LanguageSetup& operator=(const LanguageSetup&) = delete;

    Language language() const { return m_language; }

  private:
    Language m_language;
    QTranslator m_translator;
    bool m_installed = false;
    QtTranslation m_translation;
};

}  // namespace tumblot

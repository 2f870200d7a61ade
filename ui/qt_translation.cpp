// SPDX-License-Identifier: MIT
#include "ui/qt_translation.h"

#include <QLibraryInfo>
#include <QLocale>

#include "platform/qt/qt_text.h"

namespace tumblot {

// Connects the catalogue to Qt's translators. A LanguageSetup loads one translation file for its
// language, hooks it into the application and installs its own QtTranslation, while TrQt turns
// what Tr returns into a QString. The language in force is one file-wide value, which the setup
// writes and its destructor sets back to Japanese.
std::string QtTranslation::Translate(const Text& text) const {
    return fromQt(QCoreApplication::translate(text.context, text.source));
}

QString TrQt(const Text& text) { return toQt(Tr(text)); }

QString TrQt(const Text& text, std::initializer_list<std::string> args) {
    return toQt(Tr(text, args));
}

Language SystemLanguage() {
    std::vector<std::string> languages;
    for (const QString& language : QLocale::system().uiLanguages())
        languages.push_back(fromQt(language));
    return ChooseLanguage(fromQt(qEnvironmentVariable("LANGUAGE")), languages);
}

namespace {

Language g_languageInForce = Language::Japanese;

}  // namespace

Language LanguageInForce() { return g_languageInForce; }

LanguageSetup::LanguageSetup(Language language) : m_language(language) {
    g_languageInForce = language;
    if (language == Language::English)
        m_installed = m_translator.load(":/i18n/tumblot_en.qm");
    else
        m_installed = m_translator.load(QLocale(QLocale::Japanese, QLocale::Japan), "qtbase", "_",
                                        QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // A failed load installs no translator, yet the language still counts as in force.
    if (m_installed) QCoreApplication::installTranslator(&m_translator);
    InstallTranslation(&m_translation);
}

LanguageSetup::~LanguageSetup() {
    // The installed pointer is to a member, so it is withdrawn before that member is destroyed.
    InstallTranslation(nullptr);
    g_languageInForce = Language::Japanese;
    if (m_installed) QCoreApplication::removeTranslator(&m_translator);
}

}  // namespace tumblot

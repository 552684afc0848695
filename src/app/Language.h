#pragma once
// The languages of the interface. English is the source text and the default;
// the others are Qt translation catalogues embedded in the program (":/i18n"),
// with Qt's own (dialog buttons, file dialogs) from the system's Qt
// translations. The choice is made once at start: --lang, else the settings
// file's [Language] Code, else the system locale's language.
#include <QString>
#include <QStringList>

class IniFile;
class QLocale;

// Two-letter codes, English first.
QStringList LanguageCodes();
// The language's own name for itself ("Deutsch"); the code for an unknown one.
QString LanguageName(const QString& code);
// `code` in lower case when it is a known language, else empty.
QString KnownLanguage(const QString& code);

// The first known of `commandLine` and `saved`, else the system locale's
// language, else "en".
QString ChooseLanguage(const QString& commandLine, const QString& saved, const QLocale& system);

// The settings file's section and key of the remembered choice.
inline constexpr char LanguageSection[] = "Language";
inline constexpr char LanguageKey[] = "Code";
QString SavedLanguage(const IniFile& ini);
// Throws IniWriteError as every settings write.
void SaveLanguage(IniFile& ini, const QString& code);

// Installs the program's and Qt's translators for `code` on the running
// application, replacing earlier ones; "en" installs none. False when the
// program's catalogue for `code` is missing.
bool InstallTranslators(const QString& code);
// The language InstallTranslators last installed; "en" before.
QString CurrentLanguage();

// `source` (a text of `context`) as the catalogue of `code` has it, without
// installing it: for a note in the language just chosen.
QString TranslateIn(const QString& code, const char* context, const char* source);

/*
 * Picks the interface language and loads its translations. ChooseLanguage runs its candidates
 * through KnownLanguage, which checks them against the one table of codes. InstallTranslators then
 * puts up to two translators on the application and records the code that CurrentLanguage reports.
 * It needs the application object, and texts fetched before it runs stay untranslated.
 */
#include "Language.h"
#include "IniFile.h"
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

// The catalogues' resource lives in a static library: registered by hand.
static void InitTranslationResources() {
    // The macro declares a function at its place of use, so Qt forbids it inside a namespace;
    // hence this wrapper at file scope.
    Q_INIT_RESOURCE(translations);
}

namespace {
struct LanguageEntry {
    const char* code;
    const char16_t* name;
};
const LanguageEntry kLanguages[] = {
    {"en", u"English"},
    {"de", u"Deutsch"},
    {"pl", u"Polski"},
    {"ru", u"\u0420\u0443\u0441\u0441\u043a\u0438\u0439"},
    {"uk", u"\u0423\u043a\u0440\u0430\u0457\u043d\u0441\u044c\u043a\u0430"}};

QString CataloguePath(const QString& code) {
    // A function-local static runs the registration once, before the first path is handed out.
    static const bool registered = (InitTranslationResources(), true);
    (void)registered;
    return QStringLiteral(":/i18n/BelanorTunerEU_") + code + QStringLiteral(".qm");
}

QString& Current() {
    static QString code = QStringLiteral("en");
    return code;
}

// Owned here so that a second call replaces the first's.
std::unique_ptr<QTranslator>& Installed(int which) {
    static std::unique_ptr<QTranslator> translators[2];
    return translators[which];
}
} // namespace

QStringList LanguageCodes() {
    QStringList codes;
    for (const auto& l : kLanguages)
        codes << QLatin1String(l.code);
    return codes;
}

QString LanguageName(const QString& code) {
    for (const auto& l : kLanguages)
        if (code == QLatin1String(l.code)) return QString::fromUtf16(l.name);
    return code;
}

QString KnownLanguage(const QString& code) {
    const QString c = code.trimmed().toLower();
    return LanguageCodes().contains(c) ? c : QString();
}

QString ChooseLanguage(const QString& commandLine, const QString& saved, const QLocale& system) {
    // An unknown code falls through instead of failing: "fr" on the command line with " DE " saved
    // gives "de".
    for (const QString& c : {commandLine, saved})
        if (!KnownLanguage(c).isEmpty()) return KnownLanguage(c);
    // "de_AT" speaks German; QLocale::C and the unknown ones speak English.
    const QString fromSystem = KnownLanguage(system.name().section(QLatin1Char('_'), 0, 0));
    return fromSystem.isEmpty() ? QStringLiteral("en") : fromSystem;
}

QString SavedLanguage(const IniFile& ini) {
    return KnownLanguage(ini.ReadString(QString::fromLatin1(LanguageSection),
                                        QString::fromLatin1(LanguageKey), QString()));
}

void SaveLanguage(IniFile& ini, const QString& code) {
    ini.WriteString(QString::fromLatin1(LanguageSection), QString::fromLatin1(LanguageKey), code);
}

bool InstallTranslators(const QString& code) {
    // Each old translator is taken off the application while its object still exists, then
    // deleted.
    for (int i = 0; i < 2; ++i) {
        if (Installed(i)) QCoreApplication::removeTranslator(Installed(i).get());
        Installed(i).reset();
    }
    // Set before the load, so that a missing catalogue leaves English both in use and reported.
    Current() = QStringLiteral("en");
    if (code == QLatin1String("en")) return true;
    auto own = std::make_unique<QTranslator>();
    if (!own->load(CataloguePath(code))) return false;
    Current() = code;
    QCoreApplication::installTranslator(own.get());
    // Moving the pointer leaves the object at its address, so the one just installed stays valid.
    Installed(0) = std::move(own);
    // Qt's own texts; without Debian's qt6-translations-l10n they stay English.
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QStringLiteral("qtbase_") + code,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt.get());
        Installed(1) = std::move(qt);
    }
    return true;
}

QString CurrentLanguage() {
    return Current();
}

QString TranslateIn(const QString& code, const char* context, const char* source) {
    QTranslator t;
    if (code != QLatin1String("en") && t.load(CataloguePath(code))) {
        // The translation is empty when the catalogue lacks this text under `context`; the source
        // text then serves.
        const QString s = t.translate(context, source);
        if (!s.isEmpty()) return s;
    }
    return QString::fromUtf8(source);
}

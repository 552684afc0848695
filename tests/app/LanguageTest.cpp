/*
 * Checks the choice of interface language and then the translation catalogues themselves. Each
 * catalogue is read twice over: as XML source from BT_TS_DIR, message by message, and as the
 * installed translation that MessageText returns. The installed language is shared state that
 * outlasts a loop pass, so the test ends by switching back to English.
 */
#include "Language.h"
#include "Messages.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

TEST(Language, ChoosesCommandLineThenSavedThenSystem) {
    struct Case {
        const char* commandLine;
        const char* saved;
        const char* system;
        const char* expected;
    } cases[] = {
        {"de", "ru", "pl_PL", "de"}, {"", "ru", "pl_PL", "ru"}, {"", "", "pl_PL", "pl"},
        {"", "", "de_AT", "de"},     {"", "", "fr_FR", "en"},   {"", "", "C", "en"},
        {"xx", "UK", "de_DE", "uk"}, {" RU ", "", "C", "ru"},   {"", "", "uk_UA", "uk"},
    };
    // The row "xx", "UK", "de_DE" gives "uk": an unknown code is passed over for the next source,
    // and case does not matter. Without a usable code, as with "fr_FR", the result is "en".
    for (const Case& c : cases)
        EXPECT_EQ(ChooseLanguage(QString::fromLatin1(c.commandLine), QString::fromLatin1(c.saved),
                                 QLocale(QString::fromLatin1(c.system))),
                  QString::fromLatin1(c.expected))
            << c.commandLine << "/" << c.saved << "/" << c.system;
}

// Every message of every catalogue translated, none unfinished or empty, with
// the same placeholders as its source; and the catalogue built into the program.
TEST(Language, EveryCatalogueIsComplete) {
    const QRegularExpression placeholder(QStringLiteral("%\\d"));
    auto placeholders = [&](const QString& s) {
        QStringList found;
        for (auto it = placeholder.globalMatch(s); it.hasNext();)
            found << it.next().captured();
        // Sorted because a translation may reorder its placeholders: "%2 %1" matches "%1 %2".
        // Repeats are kept, so "%1 %1" does not match "%1".
        found.sort();
        return found;
    };
    for (const QString& code : LanguageCodes()) {
        if (code == QLatin1String("en")) continue;
        QFile f(QStringLiteral(BT_TS_DIR "/BelanorTunerEU_") + code + QStringLiteral(".ts"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
        QXmlStreamReader xml(&f);
        QString context, source;
        int messages = 0;
        while (!xml.atEnd()) {
            // Context and source keep their last values between passes, which pairs each
            // translation with the source read before it.
            if (xml.readNext() != QXmlStreamReader::StartElement) continue;
            const auto name = xml.name();
            if (name == QLatin1String("name")) {
                context = xml.readElementText();
            } else if (name == QLatin1String("source")) {
                source = xml.readElementText();
            } else if (name == QLatin1String("translation")) {
                // Any type attribute counts, so obsolete or vanished entries fail as well.
                const bool unfinished = !xml.attributes().value(QLatin1String("type")).isEmpty();
                const QString text = xml.readElementText();
                ++messages;
                const std::string where = code.toStdString() + " " + context.toStdString() +
                                          ": \"" + source.toStdString() + "\"";
                EXPECT_FALSE(unfinished) << where;
                EXPECT_FALSE(text.trimmed().isEmpty()) << where;
                EXPECT_EQ(placeholders(text), placeholders(source)) << where;
            }
        }
        // atEnd() is also true after a parse error, so a broken file would otherwise pass as a
        // short one.
        EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
        EXPECT_GT(messages, 0) << code.toStdString();
        ASSERT_TRUE(InstallTranslators(code)) << code.toStdString();
        EXPECT_NE(MessageText(MsgWaiting), QStringLiteral("Waiting for detector ..."));
    }
    ASSERT_TRUE(InstallTranslators(QStringLiteral("en")));
    EXPECT_EQ(MessageText(MsgWaiting), QStringLiteral("Waiting for detector ..."));
    EXPECT_FALSE(InstallTranslators(QStringLiteral("xx")));
}

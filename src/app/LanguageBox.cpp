/*
 * A labelled combo box that saves the picked language and tells the user when it takes effect. The
 * constructor fills the list from Language.h's table, and Choose handles a pick without touching
 * the translators of the running window.
 */
#include "LanguageBox.h"
#include "IniFile.h"
#include "Language.h"
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>

LanguageBox::LanguageBox(IniFile& ini, QWidget* parent) : QWidget(parent), ini_(ini) {
    setObjectName(QStringLiteral("pLanguage"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    auto* caption = new QLabel(tr("Language:"), this);
    cbLanguage = new QComboBox(this);
    cbLanguage->setObjectName(QStringLiteral("cbLanguage"));
    cbLanguage->setAccessibleName(tr("Language"));
    cbLanguage->setAccessibleDescription(tr("The language of the window, from the next start"));
    caption->setBuddy(cbLanguage);
    // Each item carries its code as data, which Choose reads back; the visible name is never
    // parsed.
    for (const QString& code : LanguageCodes())
        cbLanguage->addItem(LanguageName(code), code);
    cbLanguage->setCurrentIndex(cbLanguage->findData(CurrentLanguage()));
    lLanguageNote = new QLabel(this);
    lLanguageNote->setObjectName(QStringLiteral("lLanguageNote"));
    lLanguageNote->setWordWrap(true);
    row->addWidget(caption);
    row->addWidget(cbLanguage);
    row->addWidget(lLanguageNote, 1);
    // `activated` comes only from the user's picks, so selecting the initial item does not write
    // the settings.
    connect(cbLanguage, qOverload<int>(&QComboBox::activated), this, &LanguageBox::Choose);
}

void LanguageBox::Choose(int index) {
    const QString code = cbLanguage->itemData(index).toString();
    try {
        // Saved even when it is the running language, since an earlier pick may have stored
        // another.
        SaveLanguage(ini_, code);
    } catch (const IniWriteError& e) {
        lLanguageNote->setText(tr("The choice was not saved: %1").arg(e.Message()));
        return;
    }
    // Said in the language chosen, which the reader may know better.
    lLanguageNote->setText(
        code == CurrentLanguage()
            ? QString()
            : TranslateIn(code, "LanguageBox",
                          QT_TR_NOOP("The window speaks %1 from the next start."))
                  .arg(LanguageName(code)));
}

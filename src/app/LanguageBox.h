#pragma once
// The About page's choice of language: remembered in the settings file and
// used from the next start on (every text is made when its window is built).
#include <QWidget>

class IniFile;
class QComboBox;
class QLabel;

class LanguageBox : public QWidget {
    Q_OBJECT
public:
    LanguageBox(IniFile& ini, QWidget* parent = nullptr);

    QComboBox* cbLanguage = nullptr;
    QLabel* lLanguageNote = nullptr;

private:
    void Choose(int index);
    IniFile& ini_;
};

#pragma once
// The Properties page tsParams ("Properties <F9>"), the developer's page: the
// factory tables, the supply factors, the oscillogram's point rate and how
// threshold excess is shown. Nothing here is sent to the detector.
//
// LoadStartupSettings puts what the settings file held into the lists, radio
// buttons and factor boxes and sets CountsPerSec (the Settings page's lists
// are loaded from the same reading, not from here). btnApplayParamsClick
// writes the settings file; a refused write ends in the error box, the file
// unchanged. What another page needs of this one travels as signals: the
// rebuilt threshold lists, the point rate's text ("10" at start) and the
// threshold mode (-1 for none).
#include "FactoryTables.h"
#include <QAbstractTableModel>
#include <QWidget>
#include <functional>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTableView;
class Shell;

// One factory table as an editable grid: row 0 and column 0 are the headings
// (shown as the view's headers), every other cell is the table's own text, so
// an edit reaches every reader of the table at once. Rows and columns of the
// model are those of the table minus the headings.
class TextGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    TextGridModel(TextGrid& grid, int rows, int cols, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;

    // The heading of the heading row and column ("Sens", "Zone").
    QString CornerText() const { return FactoryText(Cell(0, 0)); }
    // A text of the factory tables as shown, in the language installed.
    static QString FactoryText(const QString& english);
    // Text in table coordinates (headings included); empty outside the table.
    QString Cell(int row, int col) const;
    // The table's cells were rewritten.
    void Reload();

private:
    TextGrid& grid_;
    int rows_, cols_;
};

class ParamsPage : public QWidget {
    Q_OBJECT
public:
    explicit ParamsPage(Shell& shell, QWidget* parent = nullptr);

    void LoadStartupSettings(const StartupSettings& s);
    void tsParamsShow();
    // Runs Apply; a refused write (or any other error) is reported through
    // ErrorBox, so nothing escapes into the event loop.
    void btnApplayParamsClick();
    // ApplyProperties on the page's controls, then shows its outcome; throws
    // IniWriteError when the file refused the apply (the file unchanged, the
    // controls showing the applied values).
    void Apply();
    void SetApplyEnabled(bool enabled);
    QString SelectFilterText() const;
    int ThresholdsMode() const;
    void SetThresholdsMode(int position);
    void TablesChanged();

signals:
    void ThresholdListsChanged(const RangeLists& lists);
    void SelectFilterChanged(const QString& text);
    void ThresholdsModeChanged(int position);

public:
    // Shell::ShowError by default; tests replace it.
    std::function<void(const QString& message)> ErrorBox;

    QTableView* sgSense = nullptr;
    QTableView* sgDist = nullptr;
    TextGridModel* senseModel = nullptr;
    TextGridModel* distModel = nullptr;
    QLineEdit* cbNewKdc = nullptr;
    QLineEdit* cbNewUrd = nullptr;
    QLineEdit* cbKdc = nullptr;
    QLineEdit* cbUrd = nullptr;
    QComboBox* cbTenPercentFilter = nullptr;
    QComboBox* cbSelectFilter = nullptr;
    QGroupBox* rgThresholds = nullptr;
    QButtonGroup* rgThresholdsItems = nullptr;
    QPushButton* btnApplayParams = nullptr;

protected:
    void changeEvent(QEvent* event) override;

private:
    void ShowFactors();
    QTableView* MakeGrid(TextGridModel* model);
    static void FitGrid(QTableView* view);
    void FitControls();

    Shell& shell_;
};

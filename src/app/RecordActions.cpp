/*
 * Collects a record's inputs from the poll cycle, the tables and the page, hands them to the
 * writer and returns; the outcome arrives in OnFinished through the writer's signal. Both methods
 * share the status text beside the button, and a single-shot timer blanks it. Each path that sets
 * a text therefore also starts or stops that timer.
 */
#include "RecordActions.h"
#include "Logging.h"
#include "OscillogramControls.h"
#include "PollCycle.h"
#include "RangePage.h"
#include "RecordReport.h"
#include "Shell.h"
#include "WalkTestPanel.h"
#include <QDir>
#include <QFileInfo>
#include <QPushButton>

// A relative settingsPath is resolved against the working directory once, here, so a later change
// of directory does not move the records folder.
RecordActions::RecordActions(Shell& shell, RangePage& page, const QString& settingsPath,
                             std::function<QString()> port,
                             std::function<void(const QString& message)> reportError,
                             QObject* parent)
    : QObject(parent), shell_(shell), page_(page),
      recordsDir_(QFileInfo(settingsPath).absoluteDir().filePath(QLatin1String(RecordsFolder))),
      port_(std::move(port)), reportError_(std::move(reportError)) {
    statusClear_.setSingleShot(true);
    statusClear_.setInterval(kStatusMs);
    connect(&statusClear_, &QTimer::timeout, this, [this] { page_.SetRecordStatus(QString()); });
    connect(&writer_, &RecordWriter::Finished, this, &RecordActions::OnFinished);
    connect(page_.btnRecordRange, &QPushButton::clicked, this, [this] { Execute(); });
}

void RecordActions::Execute() {
    if (!shell_.DetectorPresent() || shell_.ActivePage() != PageId::Range) return;
    if (writer_.Busy()) {
        // One record at a time; the one under way is not cut off.
        page_.SetRecordStatus(tr("Still writing the last record"));
        // Starting a timer that already runs begins its full interval again.
        statusClear_.start();
        return;
    }
    // Without a port callback the record gets an empty port name.
    RecordInputs in = RecordInputsOf(shell_.Poll().Values, shell_.Tables(), page_.Counter().Count(),
                                     page_.Counter().Checked, port_ ? port_() : QString(), now());
    const WalkTest& walk = page_.walkPanel->Model();
    AddWalkTest(in, walk);
    RecordReport::Save(writer_, recordsDir_, in, *page_.chRange, page_.Oscillogram(), &walk);
    page_.SetRecordStatus(tr("Writing the record..."));
    // A timer left from an earlier message would blank this one: with a record saved at 0 s and
    // the next begun at 5 s, it would fire at 8 s.
    statusClear_.stop();
}

void RecordActions::OnFinished(const FileResult& result) {
    if (result.Ok())
        qCInfo(lcRecords) << "record written:" << result.path;
    else
        qCWarning(lcRecords) << "record refused:" << result.Message();
    if (result.Ok()) {
        const QString folder = QDir::toNativeSeparators(result.path);
        page_.SetRecordStatus(tr("Record saved: %1").arg(QFileInfo(result.path).fileName()));
        page_.btnRecordRange->setToolTip(tr("Last record: %1").arg(folder));
        statusClear_.start();
    } else {
        // Execute stopped the timer, so the writing message has to be removed here.
        page_.SetRecordStatus(QString());
        if (reportError_) reportError_(result.Message());
    }
    emit Finished(result);
}

#pragma once
// Ctrl+E and "Record <Ctrl-E>" on the Settings page: the commissioning record
// of the walk test as it stands. The chart and the points are taken on the
// window thread; the files are written on the writer's thread, so the poll
// cycle keeps its pace. Where the record went is said for a few seconds beside
// the button (the note bar keeps its guidance) and stays in its tooltip; a
// record that could not be written goes to the error box.
#include "CommissionRecord.h"
#include <QDateTime>
#include <QObject>
#include <QTimer>
#include <functional>

class RangePage;
class Shell;

class RecordActions : public QObject {
    Q_OBJECT
public:
    // `port`: the port the detector answers on; `reportError`: the error box.
    RecordActions(Shell& shell, RangePage& page, const QString& settingsPath,
                  std::function<QString()> port,
                  std::function<void(const QString& message)> reportError,
                  QObject* parent = nullptr);

    // On the Settings page with a detector; elsewhere nothing.
    void Execute();

    // records/ beside the settings file.
    QString RecordsDir() const { return recordsDir_; }
    bool Busy() const { return writer_.Busy(); }

    // How long the status text stays beside the button.
    static constexpr int kStatusMs = 8000;
    // The local time of a record; tests fix it.
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };

signals:
    // A record was written or refused (after the status or the error box).
    void Finished(const FileResult& result);

private:
    void OnFinished(const FileResult& result);

    Shell& shell_;
    RangePage& page_;
    QString recordsDir_;
    std::function<QString()> port_;
    std::function<void(const QString&)> reportError_;
    RecordWriter writer_;
    QTimer statusClear_;
};

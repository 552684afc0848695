#pragma once
// The record's pictures: record.pdf (one A4 page: the texts of RecordInputs,
// the oscillogram window as vectors and empty lines to sign) and
// oscillogram.png (the chart at twice its on-screen size).
//
// The chart is a widget, so it is only read on the window thread: Snapshot
// brings it up to the model's latest point and records its drawing as a
// QPicture, which takes a few milliseconds. Laying out the page, writing the
// PDF, rasterising and encoding the PNG then run on the writer's thread from
// that recording, so the poll cycle keeps its pace while a record is saved.
#include "CommissionRecord.h"
#include <QPicture>
#include <QSize>

class OscillogramChart;
class OscillogramModel;
class WalkTest;

// The chart as it stood, with everything needed to draw it elsewhere.
struct ChartSnapshot {
    QPicture picture; // in the chart's own pixels, pens non-cosmetic
    QSize size;       // on-screen size
    QString period;   // "16 s": the window's length
};

class RecordReport {
public:
    // On the window thread.
    static ChartSnapshot Snapshot(OscillogramChart& chart);

    // Any thread: the pictures from a snapshot.
    static QByteArray Pdf(const RecordInputs& in, const ChartSnapshot& chart);
    static QByteArray Png(const ChartSnapshot& chart);

    // On the window thread: the three files of a record, whose producers run
    // on the writer's thread.
    // With a walk test, points.csv marks its crossings and walk-test.csv
    // holds its table.
    static std::vector<RecordFile> Files(const RecordInputs& in, OscillogramChart& chart,
                                         const OscillogramModel& osc,
                                         const WalkTest* walk = nullptr);

    // Files, handed to the writer: false while it still writes the last one.
    static bool Save(RecordWriter& writer, const QString& recordsDir, const RecordInputs& in,
                     OscillogramChart& chart, const OscillogramModel& osc,
                     const WalkTest* walk = nullptr);
};

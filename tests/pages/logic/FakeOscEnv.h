/*
 * Answers the oscillogram model's questions from plain members that a test can set or read. What
 * the model writes back lands in the same members, calls without a result are counted, and log
 * lines are collected in order, so a test can tell both what happened and how often.
 */
#pragma once
// The oscillogram's view of the window, as plain members: a manual clock, the
// detector's words and the default factory tables.
#include "Clock.h"
#include "DetectorValues.h"
#include "FactoryTables.h"
#include "OscillogramModel.h"
#include <QStringList>

struct FakeEnv : OscEnv {
    ManualClock clock;
    DetectorValues values;
    FactoryTables tables{QLocale::c()};
    int markMode = 0;
    bool special2 = false;
    QString filter = QStringLiteral("10");
    double pointTime = 0;
    int cps = 10;
    int frameChecks = 0;
    int notes = 0;
    QStringList log;

    double Now() const override { return clock.Now(); }
    // Hands out a reference, so when the model overwrites the signal after a state change, the
    // test finds the new number in values itself.
    DetectorValues& Values() override { return values; }
    double PL(int c) const override { return tables.TablePPThreshold(c); }
    double LL(int c) const override { return tables.TableMPThreshold(c); }
    double HL(int c) const override { return tables.TableBPThreshold(c); }
    int MarkMode() const override { return markMode; }
    bool Special2Selected() const override { return special2; }
    QString SelectFilterText() const override { return filter; }
    double OscPointTime() const override { return pointTime; }
    void SetOscPointTime(double d) override { pointTime = d; }
    int CountsPerSec() const override { return cps; }
    void SetCountsPerSec(int n) override { cps = n; }
    void CheckThresholdFrame() override { ++frameChecks; }
    bool logOn = true;
    bool LogOn() const override { return logOn; }
    void WriteLog(const QString& t) override { log << t; }
    void UpdateNote() override { ++notes; }
};

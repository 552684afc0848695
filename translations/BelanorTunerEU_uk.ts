<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="en">
<context>
    <name>CalibrationPage</name>
    <message>
        <source>Signal:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset maximum &lt;F8&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LanguageBox</name>
    <message>
        <source>Language:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The choice was not saved: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The window speaks %1 from the next start.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Select detector connection port ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for detector ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open selected COM port !!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select &apos;Calibration&apos; or &apos;Settings&apos; mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjust the detectors in horizontal and vertical axis. Then select &apos;Setup&apos; mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No signal! Return the detector to previous position.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: Signal level exceeds acceptable value!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: Low power level!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: Too low signal level!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set detection zone length. Walk test the perimeter. Check for alarms. Switch to manual setup mode, if necessary.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Walk test the perimeter. Check for alarms. Change threshold values, if necessary.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Аttention! Alarm!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OscillogramControls</name>
    <message>
        <source>Oscillogram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show until alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autoscaling Y&lt;Ctrl-Z&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>max Y:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>max X:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ParamsPage</name>
    <message>
        <source>Threshold (%) - sensivity (%)  correspondence table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Threshold (counts)- zone length (m) correspondence table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Factors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Existing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kdc:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Urd:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Additional</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signal fluctuations &gt;10% to be filtered:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signal scaling to counts/sec:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply &lt;F5&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply device settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProfileActions</name>
    <message>
        <source>Profile saved: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProfileDialog</name>
    <message>
        <source>Load profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1
Saved %2 by version %3 from a &quot;%4&quot; detector.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Comment: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjacent detectors use different letters, and bus units need unique addresses.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send to detector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No detector answers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The detector already has the profile&apos;s settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 stays %2 (profile: %3)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Detector profiles (%1);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No detector answers: nothing to save.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment (site, zone, anything worth keeping):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No detector answers: nothing saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Nothing was sent.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RangePage</name>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Special 1-PL,LL,HL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Special 2-HL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thresholds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zone length, m:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup method:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensitivity:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PL:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LL:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HL:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Addr:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vmin:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vmax:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply &lt;F5&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel &lt;Esc&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarms  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &lt;F6&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset &lt;F8&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record &lt;Ctrl-E&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save profile &lt;Ctrl-Shift-S&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load profile &lt;Ctrl-O&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecordActions</name>
    <message>
        <source>Still writing the last record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing the record...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record saved: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last record: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecordReport</name>
    <message>
        <source> %  (code </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The record was not saved: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit ID (frequency letter)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bus address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none (not on a bus)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zone length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PL threshold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LL threshold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HL threshold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supply voltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signal level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarms counted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm counting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Walk-test verdict</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crossing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To alarm, s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peak, %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Threshold, %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Margin, points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quiet check: %1 s, %2 alarm(s), nearest threshold %3 at %4 points (signal %5 %).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* walked with earlier settings than those in force (a setting was applied or a profile loaded after it).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Margin limit %1 points; time-out %2 s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot create the folder </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write in </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> could not be made: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot rename </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> to </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>too many records named </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Walk test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings in force</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Commissioning record </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Commissioning record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings as reported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Readings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oscillogram window as shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>window </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, signal in % of the average level; marks PL (green), LL (blue), HL (red); alarm bars (red)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Site:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signature:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatusPanel</name>
    <message>
        <source>Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detector:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zone length:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup method:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensitivity:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signal level:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection &lt;F4&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatusTexts</name>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Malfunction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Special 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto.3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Special 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OFDM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radio</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfmMain</name>
    <message>
        <source>About Us &lt;F1&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration &lt;F2&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings &lt;F3&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Properties &lt;F9&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmPassword</name>
    <message>
        <source>Enter password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter password to access additional settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong password!!!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WalkTest</name>
    <message>
        <source>The walk-test plan %1 %2; the default plan is used until you change it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle, upright</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle, crawling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Near the transmitter, upright</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Near the transmitter, crawling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Near the receiver, upright</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Near the receiver, crawling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is not a JSON object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>has no list &quot;crossings&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>has a crossing name that is empty, not text or longer than %1 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>has more than %1 crossings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>has &quot;%1&quot; outside %2 ... %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is larger than 64 KiB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The walk-test plan was not saved: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not walked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Walking...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marginal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missed: no alarm at crossing %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marginal: crossing %1 detected with less than %2 points of margin.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All detected with margin (at least %1 points).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incomplete: %1 of %2 crossings walked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crossing %1 was walked with earlier settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The quiet check was made with earlier settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quiet check not made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quiet check: %1 of %2 s, alarms: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quiet check passed: no alarm, %1 points below %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quiet check marginal: no alarm, but only %1 points below %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quiet check failed: %1 false alarm(s).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WalkTestPanel</name>
    <message>
        <source>Walk test &lt;F12&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>#</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crossing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm, s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peak, %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Margin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where and how to cross the zone; double-click to rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detected, marginal (detected with less margin than the limit) or missed (no alarm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seconds from the start of the crossing to the alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The signal&apos;s furthest excursion, in % of the average level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The threshold that fired, at its level in %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How far the peak went past the threshold, in percentage points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start crossing &lt;Ctrl-T&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quiet check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add crossing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove crossing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time-out, s:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Margin limit, points:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quiet check, s:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crossing %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A crossing or the quiet check is under way: wait for it or Stop.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Walk &quot;%1&quot; now; the crossing ends at the alarm or after %2 s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep everybody out of the zone for %1 s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped: nothing was kept of it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A crossing needs a name of 1 to %1 characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Walked with the settings before the last change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>

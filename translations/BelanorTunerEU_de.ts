<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>CalibrationPage</name>
    <message>
        <source>Signal:</source>
        <translation>Signal:</translation>
    </message>
    <message>
        <source>Maximum:</source>
        <translation>Maximum:</translation>
    </message>
    <message>
        <source>mV</source>
        <translation>mV</translation>
    </message>
    <message>
        <source>Reset maximum &lt;F8&gt;</source>
        <translation>Maximum zurücksetzen &lt;F8&gt;</translation>
    </message>
</context>
<context>
    <name>LanguageBox</name>
    <message>
        <source>Language:</source>
        <translation>Sprache:</translation>
    </message>
    <message>
        <source>The choice was not saved: %1</source>
        <translation>Die Auswahl wurde nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>The window speaks %1 from the next start.</source>
        <translation>Das Fenster spricht ab dem nächsten Start %1.</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Select detector connection port ...</source>
        <translation>Anschluss des Melders wählen ...</translation>
    </message>
    <message>
        <source>Waiting for detector ...</source>
        <translation>Warten auf den Melder ...</translation>
    </message>
    <message>
        <source>Cannot open selected COM port !!!</source>
        <translation>Der gewählte COM-Anschluss lässt sich nicht öffnen !!!</translation>
    </message>
    <message>
        <source>Select &apos;Calibration&apos; or &apos;Settings&apos; mode.</source>
        <translation>Modus „Kalibrierung“ oder „Einstellungen“ wählen.</translation>
    </message>
    <message>
        <source>Adjust the detectors in horizontal and vertical axis. Then select &apos;Setup&apos; mode.</source>
        <translation>Die Melder horizontal und vertikal ausrichten. Dann den Modus „Einstellungen“ wählen.</translation>
    </message>
    <message>
        <source>No signal! Return the detector to previous position.</source>
        <translation>Kein Signal! Den Melder in die vorige Lage zurückbringen.</translation>
    </message>
    <message>
        <source>Warning: Signal level exceeds acceptable value!</source>
        <translation>Warnung: Der Signalpegel überschreitet den zulässigen Wert!</translation>
    </message>
    <message>
        <source>Warning: Low power level!</source>
        <translation>Warnung: Niedrige Versorgungsspannung!</translation>
    </message>
    <message>
        <source>Warning: Too low signal level!</source>
        <translation>Warnung: Signalpegel zu niedrig!</translation>
    </message>
    <message>
        <source>Set detection zone length. Walk test the perimeter. Check for alarms. Switch to manual setup mode, if necessary.</source>
        <translation>Länge der Erfassungszone einstellen. Begehungstest am Perimeter machen. Auf Alarme prüfen. Falls nötig, in die manuelle Einstellung wechseln.</translation>
    </message>
    <message>
        <source>Walk test the perimeter. Check for alarms. Change threshold values, if necessary.</source>
        <translation>Begehungstest am Perimeter machen. Auf Alarme prüfen. Falls nötig, die Schwellen ändern.</translation>
    </message>
    <message>
        <source>Аttention! Alarm!</source>
        <translation>Achtung! Alarm!</translation>
    </message>
</context>
<context>
    <name>OscillogramControls</name>
    <message>
        <source>Oscillogram</source>
        <translation>Oszillogramm</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Show until alarm</source>
        <translation>Anzeigen bis zum Alarm</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Autoscaling Y&lt;Ctrl-Z&gt;</source>
        <translation>Y automatisch skalieren&lt;Ctrl-Z&gt;</translation>
    </message>
    <message>
        <source>max Y:</source>
        <translation>max. Y:</translation>
    </message>
    <message>
        <source>max X:</source>
        <translation>max. X:</translation>
    </message>
</context>
<context>
    <name>ParamsPage</name>
    <message>
        <source>Threshold (%) - sensivity (%)  correspondence table</source>
        <translation>Tabelle Schwelle (%) – Empfindlichkeit (%)</translation>
    </message>
    <message>
        <source>Threshold (counts)- zone length (m) correspondence table</source>
        <translation>Tabelle Schwelle (Zählwerte) – Zonenlänge (m)</translation>
    </message>
    <message>
        <source>Factors</source>
        <translation>Faktoren</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Existing</source>
        <translation>Aktuell</translation>
    </message>
    <message>
        <source>Kdc:</source>
        <translation>Kdc:</translation>
    </message>
    <message>
        <source>Urd:</source>
        <translation>Urd:</translation>
    </message>
    <message>
        <source>Additional</source>
        <translation>Weitere</translation>
    </message>
    <message>
        <source>Signal fluctuations &gt;10% to be filtered:</source>
        <translation>Signalschwankungen &gt;10 % filtern:</translation>
    </message>
    <message>
        <source>Signal scaling to counts/sec:</source>
        <translation>Signalskalierung auf Zählwerte/s:</translation>
    </message>
    <message>
        <source>Apply &lt;F5&gt;</source>
        <translation>Anwenden &lt;F5&gt;</translation>
    </message>
    <message>
        <source>Apply device settings</source>
        <translation>Einstellungen an den Melder senden</translation>
    </message>
</context>
<context>
    <name>ProfileActions</name>
    <message>
        <source>Profile saved: %1</source>
        <translation>Profil gespeichert: %1</translation>
    </message>
</context>
<context>
    <name>ProfileDialog</name>
    <message>
        <source>Load profile</source>
        <translation>Profil laden</translation>
    </message>
    <message>
        <source>%1
Saved %2 by version %3 from a &quot;%4&quot; detector.</source>
        <translation>%1
Gespeichert %2 mit Version %3 von einem Melder „%4“.</translation>
    </message>
    <message>
        <source>
Comment: %1</source>
        <translation>
Kommentar: %1</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Einstellung</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Aktuell</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Adjacent detectors use different letters, and bus units need unique addresses.</source>
        <translation>Benachbarte Melder brauchen verschiedene Buchstaben, Busgeräte eindeutige Adressen.</translation>
    </message>
    <message>
        <source>Send to detector</source>
        <translation>An den Melder senden</translation>
    </message>
    <message>
        <source>No detector answers.</source>
        <translation>Kein Melder antwortet.</translation>
    </message>
    <message>
        <source>The detector already has the profile&apos;s settings.</source>
        <translation>Der Melder hat die Einstellungen des Profils bereits.</translation>
    </message>
    <message>
        <source>%1 stays %2 (profile: %3)</source>
        <translation>%1 bleibt %2 (Profil: %3)</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Detector profiles (%1);;All files (*)</source>
        <translation>Melderprofile (%1);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Save profile</source>
        <translation>Profil speichern</translation>
    </message>
    <message>
        <source>No detector answers: nothing to save.</source>
        <translation>Kein Melder antwortet: nichts zu speichern.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ist schon vorhanden.
Soll die Datei ersetzt werden?</translation>
    </message>
    <message>
        <source>Comment (site, zone, anything worth keeping):</source>
        <translation>Kommentar (Objekt, Zone, alles Wichtige):</translation>
    </message>
    <message>
        <source>No detector answers: nothing saved.</source>
        <translation>Kein Melder antwortet: nichts gespeichert.</translation>
    </message>
    <message>
        <source>Load profile</source>
        <translation>Profil laden</translation>
    </message>
    <message>
        <source> Nothing was sent.</source>
        <translation> Nichts wurde gesendet.</translation>
    </message>
</context>
<context>
    <name>RangePage</name>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Special 1-PL,LL,HL</source>
        <translation>Spezial 1-PL,LL,HL</translation>
    </message>
    <message>
        <source>Special 2-HL</source>
        <translation>Spezial 2-HL</translation>
    </message>
    <message>
        <source>Thresholds</source>
        <translation>Schwellen</translation>
    </message>
    <message>
        <source>Zone length, m:</source>
        <translation>Zonenlänge, m:</translation>
    </message>
    <message>
        <source>Setup method:</source>
        <translation>Einstellverfahren:</translation>
    </message>
    <message>
        <source>Sensitivity:</source>
        <translation>Empfindlichkeit:</translation>
    </message>
    <message>
        <source>PL:</source>
        <translation>PL:</translation>
    </message>
    <message>
        <source>LL:</source>
        <translation>LL:</translation>
    </message>
    <message>
        <source>HL:</source>
        <translation>HL:</translation>
    </message>
    <message>
        <source>Addr:</source>
        <translation>Adr.:</translation>
    </message>
    <message>
        <source>Unit ID:</source>
        <translation>Geräte-ID:</translation>
    </message>
    <message>
        <source>Vmin:</source>
        <translation>Vmin:</translation>
    </message>
    <message>
        <source>Vmax:</source>
        <translation>Vmax:</translation>
    </message>
    <message>
        <source>Apply &lt;F5&gt;</source>
        <translation>Anwenden &lt;F5&gt;</translation>
    </message>
    <message>
        <source>Cancel &lt;Esc&gt;</source>
        <translation>Abbrechen &lt;Esc&gt;</translation>
    </message>
    <message>
        <source>Alarms  </source>
        <translation>Alarme  </translation>
    </message>
    <message>
        <source>Save &lt;F6&gt;</source>
        <translation>Speichern &lt;F6&gt;</translation>
    </message>
    <message>
        <source>Reset &lt;F8&gt;</source>
        <translation>Zurücksetzen &lt;F8&gt;</translation>
    </message>
    <message>
        <source>Record &lt;Ctrl-E&gt;</source>
        <translation>Protokoll &lt;Ctrl-E&gt;</translation>
    </message>
    <message>
        <source>Save profile &lt;Ctrl-Shift-S&gt;</source>
        <translation>Profil speichern &lt;Ctrl-Shift-S&gt;</translation>
    </message>
    <message>
        <source>Load profile &lt;Ctrl-O&gt;</source>
        <translation>Profil laden &lt;Ctrl-O&gt;</translation>
    </message>
</context>
<context>
    <name>RecordActions</name>
    <message>
        <source>Still writing the last record</source>
        <translation>Das letzte Protokoll wird noch geschrieben</translation>
    </message>
    <message>
        <source>Writing the record...</source>
        <translation>Protokoll wird geschrieben...</translation>
    </message>
    <message>
        <source>Record saved: %1</source>
        <translation>Protokoll gespeichert: %1</translation>
    </message>
    <message>
        <source>Last record: %1</source>
        <translation>Letztes Protokoll: %1</translation>
    </message>
</context>
<context>
    <name>RecordReport</name>
    <message>
        <source> %  (code </source>
        <translation> %  (Code </translation>
    </message>
    <message>
        <source>The record was not saved: </source>
        <translation>Das Protokoll wurde nicht gespeichert: </translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Firmwareversion</translation>
    </message>
    <message>
        <source>Output type</source>
        <translation>Ausgangsart</translation>
    </message>
    <message>
        <source>Unit ID (frequency letter)</source>
        <translation>Geräte-ID (Frequenzbuchstabe)</translation>
    </message>
    <message>
        <source>Bus address</source>
        <translation>Busadresse</translation>
    </message>
    <message>
        <source>none (not on a bus)</source>
        <translation>keine (nicht am Bus)</translation>
    </message>
    <message>
        <source>Zone length</source>
        <translation>Zonenlänge</translation>
    </message>
    <message>
        <source>Setup method</source>
        <translation>Einstellverfahren</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Empfindlichkeit</translation>
    </message>
    <message>
        <source>PL threshold</source>
        <translation>Schwelle PL</translation>
    </message>
    <message>
        <source>LL threshold</source>
        <translation>Schwelle LL</translation>
    </message>
    <message>
        <source>HL threshold</source>
        <translation>Schwelle HL</translation>
    </message>
    <message>
        <source>Speed range</source>
        <translation>Geschwindigkeitsbereich</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Zustand</translation>
    </message>
    <message>
        <source>Supply voltage</source>
        <translation>Versorgungsspannung</translation>
    </message>
    <message>
        <source>Signal level</source>
        <translation>Signalpegel</translation>
    </message>
    <message>
        <source>Alarms counted</source>
        <translation>Gezählte Alarme</translation>
    </message>
    <message>
        <source>Alarm counting</source>
        <translation>Alarmzählung</translation>
    </message>
    <message>
        <source>on</source>
        <translation>ein</translation>
    </message>
    <message>
        <source>off</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>Walk-test verdict</source>
        <translation>Ergebnis des Begehungstests</translation>
    </message>
    <message>
        <source>Crossing</source>
        <translation>Begehung</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>To alarm, s</source>
        <translation>Bis Alarm, s</translation>
    </message>
    <message>
        <source>Peak, %</source>
        <translation>Spitze, %</translation>
    </message>
    <message>
        <source>Threshold, %</source>
        <translation>Schwelle, %</translation>
    </message>
    <message>
        <source>Margin, points</source>
        <translation>Abstand, Punkte</translation>
    </message>
    <message>
        <source>Quiet check: %1 s, %2 alarm(s), nearest threshold %3 at %4 points (signal %5 %).</source>
        <translation>Ruheprüfung: %1 s, %2 Alarm(e), nächste Schwelle %3 bei %4 Punkten (Signal %5 %).</translation>
    </message>
    <message>
        <source>* walked with earlier settings than those in force (a setting was applied or a profile loaded after it).</source>
        <translation>* begangen mit früheren Einstellungen als den geltenden (danach wurde eine Einstellung angewandt oder ein Profil geladen).</translation>
    </message>
    <message>
        <source>Margin limit %1 points; time-out %2 s.</source>
        <translation>Mindestabstand %1 Punkte; Zeitlimit %2 s.</translation>
    </message>
    <message>
        <source>cannot create the folder </source>
        <translation>der Ordner lässt sich nicht anlegen: </translation>
    </message>
    <message>
        <source>cannot write in </source>
        <translation>kein Schreiben möglich in </translation>
    </message>
    <message>
        <source> could not be made: </source>
        <translation> ließ sich nicht anlegen: </translation>
    </message>
    <message>
        <source>cannot write </source>
        <translation>kein Schreiben möglich: </translation>
    </message>
    <message>
        <source>cannot rename </source>
        <translation>lässt sich nicht umbenennen: </translation>
    </message>
    <message>
        <source> to </source>
        <translation> in </translation>
    </message>
    <message>
        <source>too many records named </source>
        <translation>zu viele Protokolle mit dem Namen </translation>
    </message>
    <message>
        <source>Walk test</source>
        <translation>Begehungstest</translation>
    </message>
    <message>
        <source>Settings in force</source>
        <translation>Geltende Einstellungen</translation>
    </message>
    <message>
        <source>Commissioning record </source>
        <translation>Inbetriebnahmeprotokoll </translation>
    </message>
    <message>
        <source>Commissioning record</source>
        <translation>Inbetriebnahmeprotokoll</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Anschluss</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Detector</source>
        <translation>Melder</translation>
    </message>
    <message>
        <source>Settings as reported</source>
        <translation>Gemeldete Einstellungen</translation>
    </message>
    <message>
        <source>Readings</source>
        <translation>Messwerte</translation>
    </message>
    <message>
        <source>Oscillogram window as shown</source>
        <translation>Oszillogrammfenster wie angezeigt</translation>
    </message>
    <message>
        <source>window </source>
        <translation>Fenster </translation>
    </message>
    <message>
        <source>, signal in % of the average level; marks PL (green), LL (blue), HL (red); alarm bars (red)</source>
        <translation>, Signal in % des mittleren Pegels; Marken PL (grün), LL (blau), HL (rot); Alarmbalken (rot)</translation>
    </message>
    <message>
        <source>Site:</source>
        <translation>Objekt:</translation>
    </message>
    <message>
        <source>Installer:</source>
        <translation>Errichter:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Signature:</source>
        <translation>Unterschrift:</translation>
    </message>
</context>
<context>
    <name>StatusPanel</name>
    <message>
        <source>Parameters</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Detector:</source>
        <translation>Melder:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Output type:</source>
        <translation>Ausgang:</translation>
    </message>
    <message>
        <source>Unit ID:</source>
        <translation>Geräte-ID:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresse:</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Modus:</translation>
    </message>
    <message>
        <source>Zone length:</source>
        <translation>Zonenlänge:</translation>
    </message>
    <message>
        <source>Setup method:</source>
        <translation>Verfahren:</translation>
    </message>
    <message>
        <source>Sensitivity:</source>
        <translation>Empfindl.:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Geschw.:</translation>
    </message>
    <message>
        <source>Signal level:</source>
        <translation>Signalpegel:</translation>
    </message>
    <message>
        <source>Power:</source>
        <translation>Spannung:</translation>
    </message>
    <message>
        <source>Connection &lt;F4&gt;</source>
        <translation>Verbindung &lt;F4&gt;</translation>
    </message>
</context>
<context>
    <name>StatusTexts</name>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrierung</translation>
    </message>
    <message>
        <source>Malfunction</source>
        <translation>Störung</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Special 1</source>
        <translation>Spezial 1</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Auto.3</source>
        <translation>Auto.3</translation>
    </message>
    <message>
        <source>Special 2</source>
        <translation>Spezial 2</translation>
    </message>
    <message>
        <source>Relay</source>
        <translation>Relais</translation>
    </message>
    <message>
        <source>OFDM</source>
        <translation>OFDM</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Funk</translation>
    </message>
</context>
<context>
    <name>TfmMain</name>
    <message>
        <source>About Us &lt;F1&gt;</source>
        <translation>Über &lt;F1&gt;</translation>
    </message>
    <message>
        <source>Calibration &lt;F2&gt;</source>
        <translation>Kalibrierung &lt;F2&gt;</translation>
    </message>
    <message>
        <source>Settings &lt;F3&gt;</source>
        <translation>Einstellungen &lt;F3&gt;</translation>
    </message>
    <message>
        <source>Properties &lt;F9&gt;</source>
        <translation>Eigenschaften &lt;F9&gt;</translation>
    </message>
</context>
<context>
    <name>TfrmPassword</name>
    <message>
        <source>Enter password</source>
        <translation>Passwort eingeben</translation>
    </message>
    <message>
        <source>Enter password to access additional settings</source>
        <translation>Passwort für die weiteren Einstellungen eingeben</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Wrong password!!!</source>
        <translation>Falsches Passwort!!!</translation>
    </message>
</context>
<context>
    <name>WalkTest</name>
    <message>
        <source>The walk-test plan %1 %2; the default plan is used until you change it.</source>
        <translation>Der Begehungsplan %1 %2; bis Sie ihn ändern, gilt der Standardplan.</translation>
    </message>
    <message>
        <source>Middle, upright</source>
        <translation>Mitte, aufrecht</translation>
    </message>
    <message>
        <source>Middle, crawling</source>
        <translation>Mitte, kriechend</translation>
    </message>
    <message>
        <source>Near the transmitter, upright</source>
        <translation>Nahe Sender, aufrecht</translation>
    </message>
    <message>
        <source>Near the transmitter, crawling</source>
        <translation>Nahe Sender, kriechend</translation>
    </message>
    <message>
        <source>Near the receiver, upright</source>
        <translation>Nahe Empfänger, aufrecht</translation>
    </message>
    <message>
        <source>Near the receiver, crawling</source>
        <translation>Nahe Empfänger, kriechend</translation>
    </message>
    <message>
        <source>is not a JSON object</source>
        <translation>ist kein JSON-Objekt</translation>
    </message>
    <message>
        <source>has no list &quot;crossings&quot;</source>
        <translation>hat keine Liste &quot;crossings&quot;</translation>
    </message>
    <message>
        <source>has a crossing name that is empty, not text or longer than %1 characters</source>
        <translation>hat einen Begehungsnamen, der leer, kein Text oder länger als %1 Zeichen ist</translation>
    </message>
    <message>
        <source>has more than %1 crossings</source>
        <translation>hat mehr als %1 Begehungen</translation>
    </message>
    <message>
        <source>has &quot;%1&quot; outside %2 ... %3</source>
        <translation>hat &quot;%1&quot; außerhalb %2 ... %3</translation>
    </message>
    <message>
        <source>is larger than 64 KiB</source>
        <translation>ist größer als 64 KiB</translation>
    </message>
    <message>
        <source>is not a regular file</source>
        <translation>ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation>lässt sich nicht lesen (%1)</translation>
    </message>
    <message>
        <source>The walk-test plan was not saved: %1</source>
        <translation>Der Begehungsplan wurde nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>Not walked</source>
        <translation>Nicht begangen</translation>
    </message>
    <message>
        <source>Walking...</source>
        <translation>Begehung läuft...</translation>
    </message>
    <message>
        <source>Detected</source>
        <translation>Erkannt</translation>
    </message>
    <message>
        <source>Marginal</source>
        <translation>Knapp</translation>
    </message>
    <message>
        <source>Missed</source>
        <translation>Verfehlt</translation>
    </message>
    <message>
        <source>Missed: no alarm at crossing %1.</source>
        <translation>Verfehlt: kein Alarm bei Begehung %1.</translation>
    </message>
    <message>
        <source>Marginal: crossing %1 detected with less than %2 points of margin.</source>
        <translation>Knapp: Begehung %1 mit weniger als %2 Punkten Abstand erkannt.</translation>
    </message>
    <message>
        <source>All detected with margin (at least %1 points).</source>
        <translation>Alle mit Abstand erkannt (mindestens %1 Punkte).</translation>
    </message>
    <message>
        <source>Incomplete: %1 of %2 crossings walked.</source>
        <translation>Unvollständig: %1 von %2 Begehungen gemacht.</translation>
    </message>
    <message>
        <source>Crossing %1 was walked with earlier settings.</source>
        <translation>Begehung %1 wurde mit früheren Einstellungen gemacht.</translation>
    </message>
    <message>
        <source>The quiet check was made with earlier settings.</source>
        <translation>Die Ruheprüfung wurde mit früheren Einstellungen gemacht.</translation>
    </message>
    <message>
        <source>Quiet check not made.</source>
        <translation>Ruheprüfung nicht gemacht.</translation>
    </message>
    <message>
        <source>Quiet check: %1 of %2 s, alarms: %3.</source>
        <translation>Ruheprüfung: %1 von %2 s, Alarme: %3.</translation>
    </message>
    <message>
        <source>Quiet check passed: no alarm, %1 points below %2.</source>
        <translation>Ruheprüfung bestanden: kein Alarm, %1 Punkte unter %2.</translation>
    </message>
    <message>
        <source>Quiet check marginal: no alarm, but only %1 points below %2.</source>
        <translation>Ruheprüfung knapp: kein Alarm, aber nur %1 Punkte unter %2.</translation>
    </message>
    <message>
        <source>Quiet check failed: %1 false alarm(s).</source>
        <translation>Ruheprüfung nicht bestanden: %1 Fehlalarm(e).</translation>
    </message>
</context>
<context>
    <name>WalkTestPanel</name>
    <message>
        <source>Walk test &lt;F12&gt;</source>
        <translation>Begehungstest &lt;F12&gt;</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Crossing</source>
        <translation>Begehung</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Alarm, s</source>
        <translation>Alarm, s</translation>
    </message>
    <message>
        <source>Peak, %</source>
        <translation>Spitze, %</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Schwelle</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Abstand</translation>
    </message>
    <message>
        <source>Where and how to cross the zone; double-click to rename</source>
        <translation>Wo und wie die Zone durchquert wird; Doppelklick zum Umbenennen</translation>
    </message>
    <message>
        <source>Detected, marginal (detected with less margin than the limit) or missed (no alarm)</source>
        <translation>Erkannt, knapp (mit weniger Abstand als der Grenzwert erkannt) oder verfehlt (kein Alarm)</translation>
    </message>
    <message>
        <source>Seconds from the start of the crossing to the alarm</source>
        <translation>Sekunden vom Beginn der Begehung bis zum Alarm</translation>
    </message>
    <message>
        <source>The signal&apos;s furthest excursion, in % of the average level</source>
        <translation>Die größte Auslenkung des Signals, in % des mittleren Pegels</translation>
    </message>
    <message>
        <source>The threshold that fired, at its level in %</source>
        <translation>Die ausgelöste Schwelle, mit ihrem Pegel in %</translation>
    </message>
    <message>
        <source>How far the peak went past the threshold, in percentage points</source>
        <translation>Wie weit die Spitze über die Schwelle ging, in Prozentpunkten</translation>
    </message>
    <message>
        <source>Start crossing &lt;Ctrl-T&gt;</source>
        <translation>Begehung starten &lt;Ctrl-T&gt;</translation>
    </message>
    <message>
        <source>Quiet check</source>
        <translation>Ruheprüfung</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Add crossing</source>
        <translation>Begehung hinzufügen</translation>
    </message>
    <message>
        <source>Remove crossing</source>
        <translation>Begehung entfernen</translation>
    </message>
    <message>
        <source>Time-out, s:</source>
        <translation>Zeitlimit, s:</translation>
    </message>
    <message>
        <source>Margin limit, points:</source>
        <translation>Mindestabstand, Punkte:</translation>
    </message>
    <message>
        <source>Quiet check, s:</source>
        <translation>Ruheprüfung, s:</translation>
    </message>
    <message>
        <source>Crossing %1</source>
        <translation>Begehung %1</translation>
    </message>
    <message>
        <source>A crossing or the quiet check is under way: wait for it or Stop.</source>
        <translation>Eine Begehung oder die Ruheprüfung läuft: abwarten oder Stopp.</translation>
    </message>
    <message>
        <source>Walk &quot;%1&quot; now; the crossing ends at the alarm or after %2 s.</source>
        <translation>Jetzt „%1“ begehen; die Begehung endet beim Alarm oder nach %2 s.</translation>
    </message>
    <message>
        <source>Keep everybody out of the zone for %1 s.</source>
        <translation>Alle für %1 s aus der Zone fernhalten.</translation>
    </message>
    <message>
        <source>Stopped: nothing was kept of it.</source>
        <translation>Gestoppt: nichts davon wurde behalten.</translation>
    </message>
    <message>
        <source>A crossing needs a name of 1 to %1 characters.</source>
        <translation>Eine Begehung braucht einen Namen von 1 bis %1 Zeichen.</translation>
    </message>
    <message>
        <source>Walked with the settings before the last change</source>
        <translation>Mit den Einstellungen vor der letzten Änderung begangen</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
</context>
</TS>

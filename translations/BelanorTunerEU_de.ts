<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Signal level bar</source>
        <translation>Signalpegelbalken</translation>
    </message>
    <message>
        <source>The signal level and its maximum while the units are aligned</source>
        <translation>Der Signalpegel und sein Maximum beim Ausrichten der Geräte</translation>
    </message>
    <message>
        <source>Reset maximum</source>
        <translation>Maximum zurücksetzen</translation>
    </message>
    <message>
        <source>Key F8</source>
        <translation>Taste F8</translation>
    </message>
    <message>
        <source>Zone length, m</source>
        <translation>Zonenlänge, m</translation>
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
        <source>Threshold PL</source>
        <translation>Schwelle PL</translation>
    </message>
    <message>
        <source>Threshold LL</source>
        <translation>Schwelle LL</translation>
    </message>
    <message>
        <source>Threshold HL</source>
        <translation>Schwelle HL</translation>
    </message>
    <message>
        <source>Minimum speed, m/s</source>
        <translation>Mindestgeschwindigkeit, m/s</translation>
    </message>
    <message>
        <source>Maximum speed, m/s</source>
        <translation>Höchstgeschwindigkeit, m/s</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Unit ID</source>
        <translation>Geräte-ID</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Key F5: sends the settings to the detector</source>
        <translation>Taste F5: sendet die Einstellungen an den Melder</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Back to the settings the detector reports</source>
        <translation>Zurück zu den Einstellungen, die der Melder meldet</translation>
    </message>
    <message>
        <source>Save alarm count</source>
        <translation>Alarmzählung speichern</translation>
    </message>
    <message>
        <source>Key F6</source>
        <translation>Taste F6</translation>
    </message>
    <message>
        <source>Reset alarm count</source>
        <translation>Alarmzählung zurücksetzen</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Key Ctrl+E: saves the walk test as a commissioning record</source>
        <translation>Taste Ctrl+E: speichert den Begehungstest als Inbetriebnahmeprotokoll</translation>
    </message>
    <message>
        <source>Save profile</source>
        <translation>Profil speichern</translation>
    </message>
    <message>
        <source>Key Ctrl+Shift+S</source>
        <translation>Taste Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>Load profile</source>
        <translation>Profil laden</translation>
    </message>
    <message>
        <source>Key Ctrl+O</source>
        <translation>Taste Ctrl+O</translation>
    </message>
    <message>
        <source>Oscillogram</source>
        <translation>Oszillogramm</translation>
    </message>
    <message>
        <source>The signal with its thresholds and alarms</source>
        <translation>Das Signal mit seinen Schwellen und Alarmen</translation>
    </message>
    <message>
        <source>Raise max Y</source>
        <translation>Max. Y erhöhen</translation>
    </message>
    <message>
        <source>Key Ctrl+A</source>
        <translation>Taste Ctrl+A</translation>
    </message>
    <message>
        <source>Lower max Y</source>
        <translation>Max. Y senken</translation>
    </message>
    <message>
        <source>Key Ctrl+S</source>
        <translation>Taste Ctrl+S</translation>
    </message>
    <message>
        <source>Longer time window</source>
        <translation>Längeres Zeitfenster</translation>
    </message>
    <message>
        <source>Key Ctrl+Q</source>
        <translation>Taste Ctrl+Q</translation>
    </message>
    <message>
        <source>Shorter time window</source>
        <translation>Kürzeres Zeitfenster</translation>
    </message>
    <message>
        <source>Key Ctrl+W</source>
        <translation>Taste Ctrl+W</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Key F7 steps through the display modes</source>
        <translation>Taste F7 schaltet durch die Anzeigearten</translation>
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
        <source>Autoscaling Y</source>
        <translation>Y automatisch skalieren</translation>
    </message>
    <message>
        <source>Key Ctrl+Z</source>
        <translation>Taste Ctrl+Z</translation>
    </message>
    <message>
        <source>Walk test crossings</source>
        <translation>Begehungen des Begehungstests</translation>
    </message>
    <message>
        <source>One row per crossing: where, the result, the alarm time, the peak, the threshold and the margin</source>
        <translation>Eine Zeile je Begehung: Ort, Ergebnis, Alarmzeit, Spitze, Schwelle und Abstand</translation>
    </message>
    <message>
        <source>Start crossing</source>
        <translation>Begehung starten</translation>
    </message>
    <message>
        <source>Key Ctrl+T</source>
        <translation>Taste Ctrl+T</translation>
    </message>
    <message>
        <source>Time-out, s</source>
        <translation>Zeitlimit, s</translation>
    </message>
    <message>
        <source>Margin limit, points</source>
        <translation>Mindestabstand, Punkte</translation>
    </message>
    <message>
        <source>Quiet check, s</source>
        <translation>Ruheprüfung, s</translation>
    </message>
    <message>
        <source>Threshold to sensitivity table</source>
        <translation>Tabelle Schwelle – Empfindlichkeit</translation>
    </message>
    <message>
        <source>Threshold to zone length table</source>
        <translation>Tabelle Schwelle – Zonenlänge</translation>
    </message>
    <message>
        <source>New Kdc factor</source>
        <translation>Neuer Faktor Kdc</translation>
    </message>
    <message>
        <source>Existing Kdc factor</source>
        <translation>Aktueller Faktor Kdc</translation>
    </message>
    <message>
        <source>New Urd factor</source>
        <translation>Neuer Faktor Urd</translation>
    </message>
    <message>
        <source>Existing Urd factor</source>
        <translation>Aktueller Faktor Urd</translation>
    </message>
    <message>
        <source>Signal fluctuations over 10% to be filtered</source>
        <translation>Signalschwankungen über 10% filtern</translation>
    </message>
    <message>
        <source>Signal scaling to counts per second</source>
        <translation>Signalskalierung auf Zählwerte je Sekunde</translation>
    </message>
    <message>
        <source>Key F5</source>
        <translation>Taste F5</translation>
    </message>
    <message>
        <source>Access code</source>
        <translation>Zugangscode</translation>
    </message>
    <message>
        <source>Settings the profile changes</source>
        <translation>Einstellungen, die das Profil ändert</translation>
    </message>
    <message>
        <source>One row per setting: the detector&apos;s value and the profile&apos;s</source>
        <translation>Eine Zeile je Einstellung: der Wert des Melders und der des Profils</translation>
    </message>
</context>
<context>
    <name>AppTitle</name>
    <message>
        <source>Microwave intrusion - detector programming software</source>
        <translation>Mikrowellen-Einbruchmelder – Programmiersoftware</translation>
    </message>
</context>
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
    <name>DetectorProfile</name>
    <message>
        <source>must be a whole number from 0 to %1</source>
        <translation>muss eine ganze Zahl von 0 bis %1 sein</translation>
    </message>
    <message>
        <source>%1 is out of range 0 to %2</source>
        <translation>%1 liegt außerhalb des Bereichs 0 bis %2</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>fehlt</translation>
    </message>
    <message>
        <source>must be a text in double quotes</source>
        <translation>muss ein Text in doppelten Anführungszeichen sein</translation>
    </message>
    <message>
        <source>%1 is out of range %2 to %3</source>
        <translation>%1 liegt außerhalb des Bereichs %2 bis %3</translation>
    </message>
    <message>
        <source>%1 is out of range %2 to %3 for cs %4</source>
        <translation>%1 liegt außerhalb des Bereichs %2 bis %3 für cs %4</translation>
    </message>
    <message>
        <source>1 (Special 2-HL) needs reg 1 and cs 1</source>
        <translation>1 (Spezial 2-HL) erfordert reg 1 und cs 1</translation>
    </message>
    <message>
        <source>%1 is out of range %2 to %3 for a %4 detector</source>
        <translation>%1 liegt außerhalb des Bereichs %2 bis %3 für einen Melder %4</translation>
    </message>
    <message>
        <source>Profile &quot;%1&quot; %2.</source>
        <translation>Profil „%1“ %2.</translation>
    </message>
    <message>
        <source>Profile &quot;%1&quot;, field &quot;%2&quot;: %3.</source>
        <translation>Profil „%1“, Feld „%2“: %3.</translation>
    </message>
    <message>
        <source>is larger than 64 KiB, so it is not a profile</source>
        <translation>ist größer als 64 KiB und damit kein Profil</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>ist leer</translation>
    </message>
    <message>
        <source>is not a readable profile (%1 at byte %2; truncated or edited?)</source>
        <translation>ist kein lesbares Profil (%1 bei Byte %2; abgeschnitten oder bearbeitet?)</translation>
    </message>
    <message>
        <source>is not a profile (no object)</source>
        <translation>ist kein Profil (kein Objekt)</translation>
    </message>
    <message>
        <source>not a profile field</source>
        <translation>kein Feld eines Profils</translation>
    </message>
    <message>
        <source>must be &quot;%1&quot;</source>
        <translation>muss „%1“ sein</translation>
    </message>
    <message>
        <source>must be %1 (the file is from another program version)</source>
        <translation>muss %1 sein (die Datei stammt von einer anderen Programmversion)</translation>
    </message>
    <message>
        <source>must be a date and time like 2025-03-14T09:26:53</source>
        <translation>muss Datum und Uhrzeit wie 2025-03-14T09:26:53 sein</translation>
    </message>
    <message>
        <source>must be a group in { }</source>
        <translation>muss eine Gruppe in { } sein</translation>
    </message>
    <message>
        <source>not a field of &quot;%1&quot;</source>
        <translation>kein Feld von „%1“</translation>
    </message>
    <message>
        <source>cannot be opened (%1)</source>
        <translation>lässt sich nicht öffnen (%1)</translation>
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
        <source>Unable to write to %1
%2</source>
        <translation>Schreiben in %1 nicht möglich
%2</translation>
    </message>
    <message>
        <source>This profile is for a %1 detector; this detector is a %2. Profiles are copied only between detectors of the same model.</source>
        <translation>Dieses Profil ist für einen Melder %1; dieser Melder ist ein %2. Profile werden nur zwischen Meldern desselben Modells übertragen.</translation>
    </message>
    <message>
        <source>The profile was saved from firmware %1; this detector has firmware %2.</source>
        <translation>Das Profil stammt von einem Melder mit Firmware %1; dieser Melder hat Firmware %2.</translation>
    </message>
    <message>
        <source>The profile was saved from a detector with the other command form (cs %1; this detector has cs %2).</source>
        <translation>Das Profil stammt von einem Melder mit der anderen Befehlsform (cs %1; dieser Melder hat cs %2).</translation>
    </message>
    <message>
        <source>This detector offers only the sensitivity codes 0 to 18 and no &quot;Special 2-HL&quot; setup method.</source>
        <translation>Dieser Melder bietet nur die Empfindlichkeitscodes 0 bis 18 und kein Einstellverfahren „Spezial 2-HL“.</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Command form</source>
        <translation>Befehlsform</translation>
    </message>
    <message>
        <source>PL threshold code</source>
        <translation>Code der Schwelle PL</translation>
    </message>
    <message>
        <source>PL/LL control (Special 2)</source>
        <translation>Steuerung PL/LL (Spezial 2)</translation>
    </message>
    <message>
        <source>LL threshold code</source>
        <translation>Code der Schwelle LL</translation>
    </message>
    <message>
        <source>HL threshold code</source>
        <translation>Code der Schwelle HL</translation>
    </message>
    <message>
        <source>Vmin code</source>
        <translation>Code Vmin</translation>
    </message>
    <message>
        <source>Vmax code</source>
        <translation>Code Vmax</translation>
    </message>
    <message>
        <source>Zone length code</source>
        <translation>Code der Zonenlänge</translation>
    </message>
    <message>
        <source>Setup method code</source>
        <translation>Code des Einstellverfahrens</translation>
    </message>
    <message>
        <source>Bus address</source>
        <translation>Busadresse</translation>
    </message>
    <message>
        <source>Unit ID</source>
        <translation>Geräte-ID</translation>
    </message>
</context>
<context>
    <name>FactoryTables</name>
    <message>
        <source>Sens</source>
        <translation>Empf.</translation>
    </message>
    <message>
        <source>  PL</source>
        <translation>  PL</translation>
    </message>
    <message>
        <source>  LL</source>
        <translation>  LL</translation>
    </message>
    <message>
        <source>  HL</source>
        <translation>  HL</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>Zone</translation>
    </message>
    <message>
        <source>Signal level like indicator </source>
        <translation>Signalpegel wie Anzeige</translation>
    </message>
    <message>
        <source>Signal level NOT like indicator </source>
        <translation>Signalpegel NICHT wie Anzeige</translation>
    </message>
    <message>
        <source>Indicator only</source>
        <translation>Nur Anzeige</translation>
    </message>
    <message>
        <source>Signal only</source>
        <translation>Nur Signal</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>Unable to write to %1
%2: %3</source>
        <translation>Schreiben in %1 nicht möglich
%2: %3</translation>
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
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>The language of the window, from the next start</source>
        <translation>Die Sprache des Fensters, ab dem nächsten Start</translation>
    </message>
</context>
<context>
    <name>LogoView</name>
    <message>
        <source>microwave perimeter detector setup</source>
        <translation>Einrichtung von Mikrowellen-Perimetermeldern</translation>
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
    <name>NetLine</name>
    <message>
        <source>it starts with neither tcp:// nor rfc2217://</source>
        <translation>er beginnt weder mit tcp:// noch mit rfc2217://</translation>
    </message>
    <message>
        <source>the IPv6 address has no closing ]</source>
        <translation>der IPv6-Adresse fehlt die schließende ]</translation>
    </message>
    <message>
        <source>the host is missing</source>
        <translation>der Host fehlt</translation>
    </message>
    <message>
        <source>the host &quot;%1&quot; is no name or address</source>
        <translation>der Host „%1“ ist weder Name noch Adresse</translation>
    </message>
    <message>
        <source>the TCP port is missing (HOST:PORT)</source>
        <translation>der TCP-Port fehlt (HOST:PORT)</translation>
    </message>
    <message>
        <source>the TCP port &quot;%1&quot; is not a number from 1 to 65535</source>
        <translation>der TCP-Port „%1“ ist keine Zahl von 1 bis 65535</translation>
    </message>
    <message>
        <source>no answer within %1 s</source>
        <translation>keine Antwort innerhalb von %1 s</translation>
    </message>
    <message>
        <source>no answer from the name service</source>
        <translation>keine Antwort vom Namensdienst</translation>
    </message>
    <message>
        <source>the name service is unavailable</source>
        <translation>der Namensdienst ist nicht erreichbar</translation>
    </message>
    <message>
        <source>the server closed the connection</source>
        <translation>der Server hat die Verbindung geschlossen</translation>
    </message>
    <message>
        <source>network ports are not supported on this system</source>
        <translation>Netzwerkports werden auf diesem System nicht unterstützt</translation>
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
        <translation>Auto-Skala Y&lt;Ctrl-Z&gt;</translation>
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
    <name>OscillogramModel</name>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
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
    <message>
        <source>Display threshold excess by</source>
        <translation>Schwellenüberschreitung anzeigen nach</translation>
    </message>
</context>
<context>
    <name>PortController</name>
    <message>
        <source>&quot;%1&quot; is no port of the list. A device server&apos;s port is typed as tcp://HOST:PORT or rfc2217://HOST:PORT.</source>
        <translation>„%1“ ist kein Anschluss der Liste. Den Anschluss eines Geräteservers als tcp://HOST:PORT oder rfc2217://HOST:PORT eingeben.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no network port: %2</source>
        <translation>„%1“ ist kein Netzwerkanschluss: %2</translation>
    </message>
</context>
<context>
    <name>PortFailure</name>
    <message>
        <source>No port selected: no serial port was found.</source>
        <translation>Kein Anschluss gewählt: es wurde keine serielle Schnittstelle gefunden.</translation>
    </message>
    <message>
        <source>%1 does not exist. Is the adapter plugged in?</source>
        <translation>%1 ist nicht vorhanden. Ist der Adapter eingesteckt?</translation>
    </message>
    <message>
        <source>%1 is not a serial port, so it was not opened.</source>
        <translation>%1 ist keine serielle Schnittstelle und wurde daher nicht geöffnet.</translation>
    </message>
    <message>
        <source>No permission to open %1.</source>
        <translation>Keine Berechtigung, %1 zu öffnen.</translation>
    </message>
    <message>
        <source>No permission to open %1. Add your user to the group &apos;%2&apos; (sudo usermod -aG %2 $USER), then log out and back in.</source>
        <translation>Keine Berechtigung, %1 zu öffnen. Den Benutzer zur Gruppe „%2“ hinzufügen (sudo usermod -aG %2 $USER), dann ab- und wieder anmelden.</translation>
    </message>
    <message>
        <source>%1 is in use by another program%2. Close that program, or choose another port.</source>
        <translation>%1 wird von einem anderen Programm benutzt%2. Das Programm schließen oder einen anderen Anschluss wählen.</translation>
    </message>
    <message>
        <source>The port name %1 contains a line break, so it could not be remembered; it was not opened. Rename the link, or choose another port.</source>
        <translation>Der Anschlussname %1 enthält einen Zeilenumbruch und lässt sich nicht merken; er wurde nicht geöffnet. Den Link umbenennen oder einen anderen Anschluss wählen.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: its device path %2 is too long to be locked (a lock file name has at most %3 bytes). Create the device under a shorter path.</source>
        <translation>%1 lässt sich nicht öffnen: der Gerätepfad %2 ist zu lang zum Sperren (ein Sperrdateiname hat höchstens %3 Bytes). Das Gerät unter einem kürzeren Pfad anlegen.</translation>
    </message>
    <message>
        <source>%1 went away while it was open (adapter unplugged?). It is opened again when it is back.</source>
        <translation>%1 ist im geöffneten Zustand verschwunden (Adapter abgezogen?). Er wird wieder geöffnet, sobald er zurück ist.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2. Write a network port as tcp://HOST:PORT or rfc2217://HOST:PORT.</source>
        <translation>%1 lässt sich nicht öffnen: %2. Einen Netzwerkport als tcp://HOST:PORT oder rfc2217://HOST:PORT schreiben.</translation>
    </message>
    <message>
        <source>The host of %1 was not found (%2). Check the name, or give the device server&apos;s IP address.</source>
        <translation>Der Host von %1 wurde nicht gefunden (%2). Den Namen prüfen oder die IP-Adresse des Geräteservers angeben.</translation>
    </message>
    <message>
        <source>Cannot connect to %1 (%2). Is the device server on, reachable, and its port set to TCP server mode? It is tried again every 1.2 s.</source>
        <translation>Keine Verbindung zu %1 (%2). Ist der Geräteserver eingeschaltet, erreichbar und sein Port auf TCP-Server gestellt? Neuer Versuch alle 1,2 s.</translation>
    </message>
    <message>
        <source>The connection to %1 ended (%2). It is opened again when the device server is back.</source>
        <translation>Die Verbindung zu %1 wurde beendet (%2). Sie wird wieder geöffnet, sobald der Geräteserver zurück ist.</translation>
    </message>
    <message>
        <source>Cannot open %1.</source>
        <translation>%1 lässt sich nicht öffnen.</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>%1 lässt sich nicht öffnen: %2</translation>
    </message>
    <message>
        <source>process %1 holds the lock file %2</source>
        <translation>Prozess %1 hält die Sperrdatei %2</translation>
    </message>
    <message>
        <source>it is open in exclusive mode</source>
        <translation>er ist im Exklusivmodus geöffnet</translation>
    </message>
</context>
<context>
    <name>PortList</name>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Hersteller</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Seriennummer</translation>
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
    <name>ProfileConfirmation</name>
    <message>
        <source>the Settings page was left</source>
        <translation>die Seite „Einstellungen“ wurde verlassen</translation>
    </message>
    <message>
        <source>the link to the detector was lost</source>
        <translation>die Verbindung zum Melder ist abgerissen</translation>
    </message>
    <message>
        <source>another Apply replaced the commands</source>
        <translation>ein anderes „Anwenden“ hat die Befehle ersetzt</translation>
    </message>
    <message>
        <source>%1 of %2 confirmed</source>
        <translation>%1 von %2 bestätigt</translation>
    </message>
    <message>
        <source>Waiting for the detector: %1</source>
        <translation>Warten auf den Melder: %1</translation>
    </message>
    <message>
        <source>Profile loaded: %1</source>
        <translation>Profil geladen: %1</translation>
    </message>
    <message>
        <source>Not confirmed after %1 cycles: %2 (%3)</source>
        <translation>Nach %1 Zyklen nicht bestätigt: %2 (%3)</translation>
    </message>
    <message>
        <source>no field differs any more</source>
        <translation>kein Feld weicht mehr ab</translation>
    </message>
    <message>
        <source>Profile load cancelled (%1): %2</source>
        <translation>Laden des Profils abgebrochen (%1): %2</translation>
    </message>
    <message>
        <source>No detector answers: nothing was sent.</source>
        <translation>Kein Melder antwortet: nichts wurde gesendet.</translation>
    </message>
    <message>
        <source>%1 Nothing was sent.</source>
        <translation>%1 Nichts wurde gesendet.</translation>
    </message>
    <message>
        <source>The detector already has the profile&apos;s settings: nothing was sent.</source>
        <translation>Der Melder hat die Einstellungen des Profils bereits: nichts wurde gesendet.</translation>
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
    <message>
        <source>also address and letter</source>
        <translation>auch Adresse und Buchstabe</translation>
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
        <source>Walk test</source>
        <translation>Begehungstest</translation>
    </message>
    <message>
        <source>Settings in force</source>
        <translation>Geltende Einstellungen</translation>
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
    <message>
        <source>%1 %  (code %2)</source>
        <translation>%1 %  (Code %2)</translation>
    </message>
    <message>
        <source>The record was not saved: %1</source>
        <translation>Das Protokoll wurde nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>cannot create the folder %1.
%2</source>
        <translation>der Ordner %1 lässt sich nicht anlegen.
%2</translation>
    </message>
    <message>
        <source>cannot write in %1: %2.</source>
        <translation>in %1 lässt sich nicht schreiben: %2.</translation>
    </message>
    <message>
        <source>%1 could not be made: %2.</source>
        <translation>%1 ließ sich nicht erstellen: %2.</translation>
    </message>
    <message>
        <source>cannot write %1: %2.</source>
        <translation>%1 lässt sich nicht schreiben: %2.</translation>
    </message>
    <message>
        <source>cannot rename %1 to %2: %3.</source>
        <translation>%1 lässt sich nicht in %2 umbenennen: %3.</translation>
    </message>
    <message>
        <source>too many records named %1.</source>
        <translation>zu viele Protokolle mit dem Namen %1.</translation>
    </message>
    <message>
        <source>Commissioning record %1</source>
        <translation>Inbetriebnahmeprotokoll %1</translation>
    </message>
    <message>
        <source>window %1, signal in % of the average level; marks PL (green), LL (blue), HL (red); alarm bars (red)</source>
        <translation>Fenster %1, Signal in % des mittleren Pegels; Marken PL (grün), LL (blau), HL (rot); Alarmbalken (rot)</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <source>UTF-16 text, not 8-bit text (save it as 8-bit text, or remove it)</source>
        <translation>UTF-16-Text, kein 8-Bit-Text (als 8-Bit-Text speichern oder entfernen)</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Keine reguläre Datei</translation>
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
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>mV</source>
        <translation>mV</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>m/s</source>
        <translation>m/s</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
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
    <message>
        <source>Connection port</source>
        <translation>Anschluss</translation>
    </message>
    <message>
        <source>The serial port the detector is connected to; F4 opens the list</source>
        <translation>Die serielle Schnittstelle, an der der Melder angeschlossen ist; F4 öffnet die Liste</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>F1 About, F2 Calibration, F3 Settings; Ctrl+D switches the outdoor palette</source>
        <translation>F1 Über, F2 Kalibrierung, F3 Einstellungen; Ctrl+D schaltet die Außenfarben um</translation>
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
    <message>
        <source>%1 : Developer access</source>
        <translation>%1 : Entwicklerzugang</translation>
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

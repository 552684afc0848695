<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>CalibrationPage</name>
    <message>
        <source>Signal:</source>
        <translation>Sygnał:</translation>
    </message>
    <message>
        <source>Maximum:</source>
        <translation>Maksimum:</translation>
    </message>
    <message>
        <source>mV</source>
        <translation>mV</translation>
    </message>
    <message>
        <source>Reset maximum &lt;F8&gt;</source>
        <translation>Zeruj maksimum &lt;F8&gt;</translation>
    </message>
</context>
<context>
    <name>LanguageBox</name>
    <message>
        <source>Language:</source>
        <translation>Język:</translation>
    </message>
    <message>
        <source>The choice was not saved: %1</source>
        <translation>Wybór nie został zapisany: %1</translation>
    </message>
    <message>
        <source>The window speaks %1 from the next start.</source>
        <translation>Okno przejdzie na %1 przy następnym uruchomieniu.</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Select detector connection port ...</source>
        <translation>Wybierz port podłączenia czujki ...</translation>
    </message>
    <message>
        <source>Waiting for detector ...</source>
        <translation>Oczekiwanie na czujkę ...</translation>
    </message>
    <message>
        <source>Cannot open selected COM port !!!</source>
        <translation>Nie można otworzyć wybranego portu COM !!!</translation>
    </message>
    <message>
        <source>Select &apos;Calibration&apos; or &apos;Settings&apos; mode.</source>
        <translation>Wybierz tryb „Kalibracja” lub „Ustawienia”.</translation>
    </message>
    <message>
        <source>Adjust the detectors in horizontal and vertical axis. Then select &apos;Setup&apos; mode.</source>
        <translation>Ustaw czujki w osi poziomej i pionowej. Następnie wybierz tryb „Ustawienia”.</translation>
    </message>
    <message>
        <source>No signal! Return the detector to previous position.</source>
        <translation>Brak sygnału! Przywróć czujkę do poprzedniego położenia.</translation>
    </message>
    <message>
        <source>Warning: Signal level exceeds acceptable value!</source>
        <translation>Uwaga: poziom sygnału przekracza dopuszczalną wartość!</translation>
    </message>
    <message>
        <source>Warning: Low power level!</source>
        <translation>Uwaga: niskie napięcie zasilania!</translation>
    </message>
    <message>
        <source>Warning: Too low signal level!</source>
        <translation>Uwaga: zbyt niski poziom sygnału!</translation>
    </message>
    <message>
        <source>Set detection zone length. Walk test the perimeter. Check for alarms. Switch to manual setup mode, if necessary.</source>
        <translation>Ustaw długość strefy detekcji. Wykonaj test przejścia wzdłuż obwodu. Sprawdź alarmy. W razie potrzeby przejdź do ustawiania ręcznego.</translation>
    </message>
    <message>
        <source>Walk test the perimeter. Check for alarms. Change threshold values, if necessary.</source>
        <translation>Wykonaj test przejścia wzdłuż obwodu. Sprawdź alarmy. W razie potrzeby zmień progi.</translation>
    </message>
    <message>
        <source>Аttention! Alarm!</source>
        <translation>Uwaga! Alarm!</translation>
    </message>
</context>
<context>
    <name>OscillogramControls</name>
    <message>
        <source>Oscillogram</source>
        <translation>Oscylogram</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Pokaż</translation>
    </message>
    <message>
        <source>Show until alarm</source>
        <translation>Pokaż do alarmu</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>Autoscaling Y&lt;Ctrl-Z&gt;</source>
        <translation>Autoskalowanie Y&lt;Ctrl-Z&gt;</translation>
    </message>
    <message>
        <source>max Y:</source>
        <translation>maks. Y:</translation>
    </message>
    <message>
        <source>max X:</source>
        <translation>maks. X:</translation>
    </message>
</context>
<context>
    <name>ParamsPage</name>
    <message>
        <source>Threshold (%) - sensivity (%)  correspondence table</source>
        <translation>Tabela zależności próg (%) – czułość (%)</translation>
    </message>
    <message>
        <source>Threshold (counts)- zone length (m) correspondence table</source>
        <translation>Tabela zależności próg (zliczenia) – długość strefy (m)</translation>
    </message>
    <message>
        <source>Factors</source>
        <translation>Współczynniki</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nowe</translation>
    </message>
    <message>
        <source>Existing</source>
        <translation>Obecne</translation>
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
        <translation>Dodatkowe</translation>
    </message>
    <message>
        <source>Signal fluctuations &gt;10% to be filtered:</source>
        <translation>Filtrowanie wahań sygnału &gt;10 %:</translation>
    </message>
    <message>
        <source>Signal scaling to counts/sec:</source>
        <translation>Skalowanie sygnału do zliczeń/s:</translation>
    </message>
    <message>
        <source>Apply &lt;F5&gt;</source>
        <translation>Zastosuj &lt;F5&gt;</translation>
    </message>
    <message>
        <source>Apply device settings</source>
        <translation>Zastosuj ustawienia czujki</translation>
    </message>
</context>
<context>
    <name>ProfileActions</name>
    <message>
        <source>Profile saved: %1</source>
        <translation>Profil zapisany: %1</translation>
    </message>
</context>
<context>
    <name>ProfileDialog</name>
    <message>
        <source>Load profile</source>
        <translation>Wczytaj profil</translation>
    </message>
    <message>
        <source>%1
Saved %2 by version %3 from a &quot;%4&quot; detector.</source>
        <translation>%1
Zapisany %2 przez wersję %3 z czujki „%4”.</translation>
    </message>
    <message>
        <source>
Comment: %1</source>
        <translation>
Komentarz: %1</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Ustawienie</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Obecnie</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Adjacent detectors use different letters, and bus units need unique addresses.</source>
        <translation>Sąsiednie czujki mają różne litery, a urządzenia na magistrali potrzebują unikalnych adresów.</translation>
    </message>
    <message>
        <source>Send to detector</source>
        <translation>Wyślij do czujki</translation>
    </message>
    <message>
        <source>No detector answers.</source>
        <translation>Żadna czujka nie odpowiada.</translation>
    </message>
    <message>
        <source>The detector already has the profile&apos;s settings.</source>
        <translation>Czujka ma już ustawienia z profilu.</translation>
    </message>
    <message>
        <source>%1 stays %2 (profile: %3)</source>
        <translation>%1 pozostaje %2 (profil: %3)</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Detector profiles (%1);;All files (*)</source>
        <translation>Profile czujek (%1);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Save profile</source>
        <translation>Zapisz profil</translation>
    </message>
    <message>
        <source>No detector answers: nothing to save.</source>
        <translation>Żadna czujka nie odpowiada: nie ma czego zapisać.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 już istnieje.
Czy zastąpić plik?</translation>
    </message>
    <message>
        <source>Comment (site, zone, anything worth keeping):</source>
        <translation>Komentarz (obiekt, strefa, wszystko, co warto zapamiętać):</translation>
    </message>
    <message>
        <source>No detector answers: nothing saved.</source>
        <translation>Żadna czujka nie odpowiada: nic nie zapisano.</translation>
    </message>
    <message>
        <source>Load profile</source>
        <translation>Wczytaj profil</translation>
    </message>
    <message>
        <source> Nothing was sent.</source>
        <translation> Nic nie wysłano.</translation>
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
        <translation>Ręczny</translation>
    </message>
    <message>
        <source>Special 1-PL,LL,HL</source>
        <translation>Specjalny 1-PL,LL,HL</translation>
    </message>
    <message>
        <source>Special 2-HL</source>
        <translation>Specjalny 2-HL</translation>
    </message>
    <message>
        <source>Thresholds</source>
        <translation>Progi</translation>
    </message>
    <message>
        <source>Zone length, m:</source>
        <translation>Długość strefy, m:</translation>
    </message>
    <message>
        <source>Setup method:</source>
        <translation>Metoda ustawiania:</translation>
    </message>
    <message>
        <source>Sensitivity:</source>
        <translation>Czułość:</translation>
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
        <translation>Adres:</translation>
    </message>
    <message>
        <source>Unit ID:</source>
        <translation>ID urządz.:</translation>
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
        <translation>Zastosuj &lt;F5&gt;</translation>
    </message>
    <message>
        <source>Cancel &lt;Esc&gt;</source>
        <translation>Anuluj &lt;Esc&gt;</translation>
    </message>
    <message>
        <source>Alarms  </source>
        <translation>Alarmy  </translation>
    </message>
    <message>
        <source>Save &lt;F6&gt;</source>
        <translation>Zapisuj &lt;F6&gt;</translation>
    </message>
    <message>
        <source>Reset &lt;F8&gt;</source>
        <translation>Zeruj &lt;F8&gt;</translation>
    </message>
    <message>
        <source>Record &lt;Ctrl-E&gt;</source>
        <translation>Protokół &lt;Ctrl-E&gt;</translation>
    </message>
    <message>
        <source>Save profile &lt;Ctrl-Shift-S&gt;</source>
        <translation>Zapisz profil &lt;Ctrl-Shift-S&gt;</translation>
    </message>
    <message>
        <source>Load profile &lt;Ctrl-O&gt;</source>
        <translation>Wczytaj profil &lt;Ctrl-O&gt;</translation>
    </message>
</context>
<context>
    <name>RecordActions</name>
    <message>
        <source>Still writing the last record</source>
        <translation>Poprzedni protokół jest jeszcze zapisywany</translation>
    </message>
    <message>
        <source>Writing the record...</source>
        <translation>Zapisywanie protokołu...</translation>
    </message>
    <message>
        <source>Record saved: %1</source>
        <translation>Protokół zapisany: %1</translation>
    </message>
    <message>
        <source>Last record: %1</source>
        <translation>Ostatni protokół: %1</translation>
    </message>
</context>
<context>
    <name>RecordReport</name>
    <message>
        <source> %  (code </source>
        <translation> %  (kod </translation>
    </message>
    <message>
        <source>The record was not saved: </source>
        <translation>Protokół nie został zapisany: </translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Wersja oprogramowania</translation>
    </message>
    <message>
        <source>Output type</source>
        <translation>Typ wyjścia</translation>
    </message>
    <message>
        <source>Unit ID (frequency letter)</source>
        <translation>ID urządzenia (litera częstotliwości)</translation>
    </message>
    <message>
        <source>Bus address</source>
        <translation>Adres na magistrali</translation>
    </message>
    <message>
        <source>none (not on a bus)</source>
        <translation>brak (poza magistralą)</translation>
    </message>
    <message>
        <source>Zone length</source>
        <translation>Długość strefy</translation>
    </message>
    <message>
        <source>Setup method</source>
        <translation>Metoda ustawiania</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Czułość</translation>
    </message>
    <message>
        <source>PL threshold</source>
        <translation>Próg PL</translation>
    </message>
    <message>
        <source>LL threshold</source>
        <translation>Próg LL</translation>
    </message>
    <message>
        <source>HL threshold</source>
        <translation>Próg HL</translation>
    </message>
    <message>
        <source>Speed range</source>
        <translation>Zakres prędkości</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Supply voltage</source>
        <translation>Napięcie zasilania</translation>
    </message>
    <message>
        <source>Signal level</source>
        <translation>Poziom sygnału</translation>
    </message>
    <message>
        <source>Alarms counted</source>
        <translation>Zliczone alarmy</translation>
    </message>
    <message>
        <source>Alarm counting</source>
        <translation>Zliczanie alarmów</translation>
    </message>
    <message>
        <source>on</source>
        <translation>wł.</translation>
    </message>
    <message>
        <source>off</source>
        <translation>wył.</translation>
    </message>
    <message>
        <source>Walk-test verdict</source>
        <translation>Wynik testu przejścia</translation>
    </message>
    <message>
        <source>Crossing</source>
        <translation>Przejście</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>To alarm, s</source>
        <translation>Do alarmu, s</translation>
    </message>
    <message>
        <source>Peak, %</source>
        <translation>Szczyt, %</translation>
    </message>
    <message>
        <source>Threshold, %</source>
        <translation>Próg, %</translation>
    </message>
    <message>
        <source>Margin, points</source>
        <translation>Zapas, punkty</translation>
    </message>
    <message>
        <source>Quiet check: %1 s, %2 alarm(s), nearest threshold %3 at %4 points (signal %5 %).</source>
        <translation>Test ciszy: %1 s, alarmy: %2, najbliższy próg %3 o %4 punktów (sygnał %5 %).</translation>
    </message>
    <message>
        <source>* walked with earlier settings than those in force (a setting was applied or a profile loaded after it).</source>
        <translation>* przejście z wcześniejszymi ustawieniami niż obowiązujące (potem zastosowano ustawienie lub wczytano profil).</translation>
    </message>
    <message>
        <source>Margin limit %1 points; time-out %2 s.</source>
        <translation>Limit zapasu %1 punktów; limit czasu %2 s.</translation>
    </message>
    <message>
        <source>cannot create the folder </source>
        <translation>nie można utworzyć folderu </translation>
    </message>
    <message>
        <source>cannot write in </source>
        <translation>nie można zapisać w </translation>
    </message>
    <message>
        <source> could not be made: </source>
        <translation> nie dało się utworzyć: </translation>
    </message>
    <message>
        <source>cannot write </source>
        <translation>nie można zapisać </translation>
    </message>
    <message>
        <source>cannot rename </source>
        <translation>nie można zmienić nazwy </translation>
    </message>
    <message>
        <source> to </source>
        <translation> na </translation>
    </message>
    <message>
        <source>too many records named </source>
        <translation>zbyt wiele protokołów o nazwie </translation>
    </message>
    <message>
        <source>Walk test</source>
        <translation>Test przejścia</translation>
    </message>
    <message>
        <source>Settings in force</source>
        <translation>Obowiązujące ustawienia</translation>
    </message>
    <message>
        <source>Commissioning record </source>
        <translation>Protokół uruchomienia </translation>
    </message>
    <message>
        <source>Commissioning record</source>
        <translation>Protokół uruchomienia</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Data i godzina</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Protokół</translation>
    </message>
    <message>
        <source>Detector</source>
        <translation>Czujka</translation>
    </message>
    <message>
        <source>Settings as reported</source>
        <translation>Ustawienia zgłoszone przez czujkę</translation>
    </message>
    <message>
        <source>Readings</source>
        <translation>Odczyty</translation>
    </message>
    <message>
        <source>Oscillogram window as shown</source>
        <translation>Okno oscylogramu jak na ekranie</translation>
    </message>
    <message>
        <source>window </source>
        <translation>okno </translation>
    </message>
    <message>
        <source>, signal in % of the average level; marks PL (green), LL (blue), HL (red); alarm bars (red)</source>
        <translation>, sygnał w % średniego poziomu; znaczniki PL (zielony), LL (niebieski), HL (czerwony); słupki alarmów (czerwone)</translation>
    </message>
    <message>
        <source>Site:</source>
        <translation>Obiekt:</translation>
    </message>
    <message>
        <source>Installer:</source>
        <translation>Instalator:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>Signature:</source>
        <translation>Podpis:</translation>
    </message>
</context>
<context>
    <name>StatusPanel</name>
    <message>
        <source>Parameters</source>
        <translation>Parametry</translation>
    </message>
    <message>
        <source>Detector:</source>
        <translation>Czujka:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Wersja:</translation>
    </message>
    <message>
        <source>Output type:</source>
        <translation>Wyjście:</translation>
    </message>
    <message>
        <source>Unit ID:</source>
        <translation>ID urządz.:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adres:</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Tryb:</translation>
    </message>
    <message>
        <source>Zone length:</source>
        <translation>Dł. strefy:</translation>
    </message>
    <message>
        <source>Setup method:</source>
        <translation>Metoda:</translation>
    </message>
    <message>
        <source>Sensitivity:</source>
        <translation>Czułość:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Prędkość:</translation>
    </message>
    <message>
        <source>Signal level:</source>
        <translation>Sygnał:</translation>
    </message>
    <message>
        <source>Power:</source>
        <translation>Zasilanie:</translation>
    </message>
    <message>
        <source>Connection &lt;F4&gt;</source>
        <translation>Połączenie &lt;F4&gt;</translation>
    </message>
</context>
<context>
    <name>StatusTexts</name>
    <message>
        <source>Normal</source>
        <translation>Normalny</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibracja</translation>
    </message>
    <message>
        <source>Malfunction</source>
        <translation>Awaria</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ręczny</translation>
    </message>
    <message>
        <source>Special 1</source>
        <translation>Specjalny 1</translation>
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
        <translation>Specjalny 2</translation>
    </message>
    <message>
        <source>Relay</source>
        <translation>Przekaźnik</translation>
    </message>
    <message>
        <source>OFDM</source>
        <translation>OFDM</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Radio</translation>
    </message>
</context>
<context>
    <name>TfmMain</name>
    <message>
        <source>About Us &lt;F1&gt;</source>
        <translation>O programie &lt;F1&gt;</translation>
    </message>
    <message>
        <source>Calibration &lt;F2&gt;</source>
        <translation>Kalibracja &lt;F2&gt;</translation>
    </message>
    <message>
        <source>Settings &lt;F3&gt;</source>
        <translation>Ustawienia &lt;F3&gt;</translation>
    </message>
    <message>
        <source>Properties &lt;F9&gt;</source>
        <translation>Właściwości &lt;F9&gt;</translation>
    </message>
</context>
<context>
    <name>TfrmPassword</name>
    <message>
        <source>Enter password</source>
        <translation>Podaj hasło</translation>
    </message>
    <message>
        <source>Enter password to access additional settings</source>
        <translation>Podaj hasło, aby wejść do ustawień dodatkowych</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Sprawdź</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Wrong password!!!</source>
        <translation>Błędne hasło!!!</translation>
    </message>
</context>
<context>
    <name>WalkTest</name>
    <message>
        <source>The walk-test plan %1 %2; the default plan is used until you change it.</source>
        <translation>Plan testu przejścia %1 %2; do czasu jego zmiany obowiązuje plan domyślny.</translation>
    </message>
    <message>
        <source>Middle, upright</source>
        <translation>Środek, w pozycji stojącej</translation>
    </message>
    <message>
        <source>Middle, crawling</source>
        <translation>Środek, czołgając się</translation>
    </message>
    <message>
        <source>Near the transmitter, upright</source>
        <translation>Przy nadajniku, w pozycji stojącej</translation>
    </message>
    <message>
        <source>Near the transmitter, crawling</source>
        <translation>Przy nadajniku, czołgając się</translation>
    </message>
    <message>
        <source>Near the receiver, upright</source>
        <translation>Przy odbiorniku, w pozycji stojącej</translation>
    </message>
    <message>
        <source>Near the receiver, crawling</source>
        <translation>Przy odbiorniku, czołgając się</translation>
    </message>
    <message>
        <source>is not a JSON object</source>
        <translation>nie jest obiektem JSON</translation>
    </message>
    <message>
        <source>has no list &quot;crossings&quot;</source>
        <translation>nie ma listy &quot;crossings&quot;</translation>
    </message>
    <message>
        <source>has a crossing name that is empty, not text or longer than %1 characters</source>
        <translation>ma nazwę przejścia pustą, niebędącą tekstem lub dłuższą niż %1 znaków</translation>
    </message>
    <message>
        <source>has more than %1 crossings</source>
        <translation>ma więcej niż %1 przejść</translation>
    </message>
    <message>
        <source>has &quot;%1&quot; outside %2 ... %3</source>
        <translation>ma &quot;%1&quot; poza %2 ... %3</translation>
    </message>
    <message>
        <source>is larger than 64 KiB</source>
        <translation>jest większy niż 64 KiB</translation>
    </message>
    <message>
        <source>is not a regular file</source>
        <translation>nie jest zwykłym plikiem</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation>nie da się odczytać (%1)</translation>
    </message>
    <message>
        <source>The walk-test plan was not saved: %1</source>
        <translation>Plan testu przejścia nie został zapisany: %1</translation>
    </message>
    <message>
        <source>Not walked</source>
        <translation>Nie wykonano</translation>
    </message>
    <message>
        <source>Walking...</source>
        <translation>Przejście...</translation>
    </message>
    <message>
        <source>Detected</source>
        <translation>Wykryto</translation>
    </message>
    <message>
        <source>Marginal</source>
        <translation>Na granicy</translation>
    </message>
    <message>
        <source>Missed</source>
        <translation>Pominięto</translation>
    </message>
    <message>
        <source>Missed: no alarm at crossing %1.</source>
        <translation>Pominięto: brak alarmu przy przejściu %1.</translation>
    </message>
    <message>
        <source>Marginal: crossing %1 detected with less than %2 points of margin.</source>
        <translation>Na granicy: przejście %1 wykryte z zapasem mniejszym niż %2 punktów.</translation>
    </message>
    <message>
        <source>All detected with margin (at least %1 points).</source>
        <translation>Wszystkie wykryte z zapasem (co najmniej %1 punktów).</translation>
    </message>
    <message>
        <source>Incomplete: %1 of %2 crossings walked.</source>
        <translation>Niepełny: wykonano %1 z %2 przejść.</translation>
    </message>
    <message>
        <source>Crossing %1 was walked with earlier settings.</source>
        <translation>Przejście %1 wykonano z wcześniejszymi ustawieniami.</translation>
    </message>
    <message>
        <source>The quiet check was made with earlier settings.</source>
        <translation>Test ciszy wykonano z wcześniejszymi ustawieniami.</translation>
    </message>
    <message>
        <source>Quiet check not made.</source>
        <translation>Test ciszy nie został wykonany.</translation>
    </message>
    <message>
        <source>Quiet check: %1 of %2 s, alarms: %3.</source>
        <translation>Test ciszy: %1 z %2 s, alarmy: %3.</translation>
    </message>
    <message>
        <source>Quiet check passed: no alarm, %1 points below %2.</source>
        <translation>Test ciszy zaliczony: brak alarmu, %1 punktów poniżej %2.</translation>
    </message>
    <message>
        <source>Quiet check marginal: no alarm, but only %1 points below %2.</source>
        <translation>Test ciszy na granicy: brak alarmu, ale tylko %1 punktów poniżej %2.</translation>
    </message>
    <message>
        <source>Quiet check failed: %1 false alarm(s).</source>
        <translation>Test ciszy niezaliczony: fałszywe alarmy: %1.</translation>
    </message>
</context>
<context>
    <name>WalkTestPanel</name>
    <message>
        <source>Walk test &lt;F12&gt;</source>
        <translation>Test przejścia &lt;F12&gt;</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Crossing</source>
        <translation>Przejście</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Alarm, s</source>
        <translation>Alarm, s</translation>
    </message>
    <message>
        <source>Peak, %</source>
        <translation>Szczyt, %</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Próg</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Zapas</translation>
    </message>
    <message>
        <source>Where and how to cross the zone; double-click to rename</source>
        <translation>Gdzie i jak przejść przez strefę; dwuklik, aby zmienić nazwę</translation>
    </message>
    <message>
        <source>Detected, marginal (detected with less margin than the limit) or missed (no alarm)</source>
        <translation>Wykryto, na granicy (wykryto z zapasem mniejszym niż limit) lub pominięto (brak alarmu)</translation>
    </message>
    <message>
        <source>Seconds from the start of the crossing to the alarm</source>
        <translation>Sekundy od początku przejścia do alarmu</translation>
    </message>
    <message>
        <source>The signal&apos;s furthest excursion, in % of the average level</source>
        <translation>Największe odchylenie sygnału, w % średniego poziomu</translation>
    </message>
    <message>
        <source>The threshold that fired, at its level in %</source>
        <translation>Próg, który zadziałał, z jego poziomem w %</translation>
    </message>
    <message>
        <source>How far the peak went past the threshold, in percentage points</source>
        <translation>O ile szczyt przekroczył próg, w punktach procentowych</translation>
    </message>
    <message>
        <source>Start crossing &lt;Ctrl-T&gt;</source>
        <translation>Rozpocznij przejście &lt;Ctrl-T&gt;</translation>
    </message>
    <message>
        <source>Quiet check</source>
        <translation>Test ciszy</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Add crossing</source>
        <translation>Dodaj przejście</translation>
    </message>
    <message>
        <source>Remove crossing</source>
        <translation>Usuń przejście</translation>
    </message>
    <message>
        <source>Time-out, s:</source>
        <translation>Limit czasu, s:</translation>
    </message>
    <message>
        <source>Margin limit, points:</source>
        <translation>Limit zapasu, punkty:</translation>
    </message>
    <message>
        <source>Quiet check, s:</source>
        <translation>Test ciszy, s:</translation>
    </message>
    <message>
        <source>Crossing %1</source>
        <translation>Przejście %1</translation>
    </message>
    <message>
        <source>A crossing or the quiet check is under way: wait for it or Stop.</source>
        <translation>Trwa przejście lub test ciszy: zaczekaj albo naciśnij Stop.</translation>
    </message>
    <message>
        <source>Walk &quot;%1&quot; now; the crossing ends at the alarm or after %2 s.</source>
        <translation>Przejdź teraz „%1”; przejście kończy się alarmem lub po %2 s.</translation>
    </message>
    <message>
        <source>Keep everybody out of the zone for %1 s.</source>
        <translation>Nikt nie może wchodzić do strefy przez %1 s.</translation>
    </message>
    <message>
        <source>Stopped: nothing was kept of it.</source>
        <translation>Zatrzymano: nic z tego nie zachowano.</translation>
    </message>
    <message>
        <source>A crossing needs a name of 1 to %1 characters.</source>
        <translation>Nazwa przejścia musi mieć od 1 do %1 znaków.</translation>
    </message>
    <message>
        <source>Walked with the settings before the last change</source>
        <translation>Przejście z ustawieniami sprzed ostatniej zmiany</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
</context>
</TS>

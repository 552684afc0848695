<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Signal level bar</source>
        <translation>Pasek poziomu sygnału</translation>
    </message>
    <message>
        <source>The signal level and its maximum while the units are aligned</source>
        <translation>Poziom sygnału i jego maksimum podczas ustawiania urządzeń</translation>
    </message>
    <message>
        <source>Reset maximum</source>
        <translation>Zeruj maksimum</translation>
    </message>
    <message>
        <source>Key F8</source>
        <translation>Klawisz F8</translation>
    </message>
    <message>
        <source>Zone length, m</source>
        <translation>Długość strefy, m</translation>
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
        <source>Threshold PL</source>
        <translation>Próg PL</translation>
    </message>
    <message>
        <source>Threshold LL</source>
        <translation>Próg LL</translation>
    </message>
    <message>
        <source>Threshold HL</source>
        <translation>Próg HL</translation>
    </message>
    <message>
        <source>Minimum speed, m/s</source>
        <translation>Prędkość minimalna, m/s</translation>
    </message>
    <message>
        <source>Maximum speed, m/s</source>
        <translation>Prędkość maksymalna, m/s</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Unit ID</source>
        <translation>ID urządzenia</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Key F5: sends the settings to the detector</source>
        <translation>Klawisz F5: wysyła ustawienia do czujki</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Back to the settings the detector reports</source>
        <translation>Powrót do ustawień zgłaszanych przez czujkę</translation>
    </message>
    <message>
        <source>Save alarm count</source>
        <translation>Zapisuj liczbę alarmów</translation>
    </message>
    <message>
        <source>Key F6</source>
        <translation>Klawisz F6</translation>
    </message>
    <message>
        <source>Reset alarm count</source>
        <translation>Zeruj liczbę alarmów</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Protokół</translation>
    </message>
    <message>
        <source>Key Ctrl+E: saves the walk test as a commissioning record</source>
        <translation>Klawisz Ctrl+E: zapisuje test przejścia jako protokół uruchomienia</translation>
    </message>
    <message>
        <source>Save profile</source>
        <translation>Zapisz profil</translation>
    </message>
    <message>
        <source>Key Ctrl+Shift+S</source>
        <translation>Klawisz Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>Load profile</source>
        <translation>Wczytaj profil</translation>
    </message>
    <message>
        <source>Key Ctrl+O</source>
        <translation>Klawisz Ctrl+O</translation>
    </message>
    <message>
        <source>Oscillogram</source>
        <translation>Oscylogram</translation>
    </message>
    <message>
        <source>The signal with its thresholds and alarms</source>
        <translation>Sygnał z progami i alarmami</translation>
    </message>
    <message>
        <source>Raise max Y</source>
        <translation>Zwiększ maks. Y</translation>
    </message>
    <message>
        <source>Key Ctrl+A</source>
        <translation>Klawisz Ctrl+A</translation>
    </message>
    <message>
        <source>Lower max Y</source>
        <translation>Zmniejsz maks. Y</translation>
    </message>
    <message>
        <source>Key Ctrl+S</source>
        <translation>Klawisz Ctrl+S</translation>
    </message>
    <message>
        <source>Longer time window</source>
        <translation>Dłuższe okno czasowe</translation>
    </message>
    <message>
        <source>Key Ctrl+Q</source>
        <translation>Klawisz Ctrl+Q</translation>
    </message>
    <message>
        <source>Shorter time window</source>
        <translation>Krótsze okno czasowe</translation>
    </message>
    <message>
        <source>Key Ctrl+W</source>
        <translation>Klawisz Ctrl+W</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Pokaż</translation>
    </message>
    <message>
        <source>Key F7 steps through the display modes</source>
        <translation>Klawisz F7 przełącza kolejne tryby wyświetlania</translation>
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
        <source>Autoscaling Y</source>
        <translation>Autoskalowanie Y</translation>
    </message>
    <message>
        <source>Key Ctrl+Z</source>
        <translation>Klawisz Ctrl+Z</translation>
    </message>
    <message>
        <source>Walk test crossings</source>
        <translation>Przejścia testu przejścia</translation>
    </message>
    <message>
        <source>One row per crossing: where, the result, the alarm time, the peak, the threshold and the margin</source>
        <translation>Jeden wiersz na przejście: miejsce, wynik, czas do alarmu, szczyt, próg i zapas</translation>
    </message>
    <message>
        <source>Start crossing</source>
        <translation>Rozpocznij przejście</translation>
    </message>
    <message>
        <source>Key Ctrl+T</source>
        <translation>Klawisz Ctrl+T</translation>
    </message>
    <message>
        <source>Time-out, s</source>
        <translation>Limit czasu, s</translation>
    </message>
    <message>
        <source>Margin limit, points</source>
        <translation>Limit zapasu, punkty</translation>
    </message>
    <message>
        <source>Quiet check, s</source>
        <translation>Test ciszy, s</translation>
    </message>
    <message>
        <source>Threshold to sensitivity table</source>
        <translation>Tabela próg – czułość</translation>
    </message>
    <message>
        <source>Threshold to zone length table</source>
        <translation>Tabela próg – długość strefy</translation>
    </message>
    <message>
        <source>New Kdc factor</source>
        <translation>Nowy współczynnik Kdc</translation>
    </message>
    <message>
        <source>Existing Kdc factor</source>
        <translation>Obecny współczynnik Kdc</translation>
    </message>
    <message>
        <source>New Urd factor</source>
        <translation>Nowy współczynnik Urd</translation>
    </message>
    <message>
        <source>Existing Urd factor</source>
        <translation>Obecny współczynnik Urd</translation>
    </message>
    <message>
        <source>Signal fluctuations over 10% to be filtered</source>
        <translation>Filtrowanie wahań sygnału powyżej 10%</translation>
    </message>
    <message>
        <source>Signal scaling to counts per second</source>
        <translation>Skalowanie sygnału do zliczeń na sekundę</translation>
    </message>
    <message>
        <source>Key F5</source>
        <translation>Klawisz F5</translation>
    </message>
    <message>
        <source>Access code</source>
        <translation>Kod dostępu</translation>
    </message>
    <message>
        <source>Settings the profile changes</source>
        <translation>Ustawienia zmieniane przez profil</translation>
    </message>
    <message>
        <source>One row per setting: the detector&apos;s value and the profile&apos;s</source>
        <translation>Jeden wiersz na ustawienie: wartość czujki i wartość z profilu</translation>
    </message>
</context>
<context>
    <name>AppTitle</name>
    <message>
        <source>Microwave intrusion - detector programming software</source>
        <translation>Mikrofalowe czujki włamania – program do konfiguracji</translation>
    </message>
</context>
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
    <name>DetectorProfile</name>
    <message>
        <source>must be a whole number from 0 to %1</source>
        <translation>musi być liczbą całkowitą od 0 do %1</translation>
    </message>
    <message>
        <source>%1 is out of range 0 to %2</source>
        <translation>%1 jest poza zakresem od 0 do %2</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>must be a text in double quotes</source>
        <translation>musi być tekstem w cudzysłowie</translation>
    </message>
    <message>
        <source>%1 is out of range %2 to %3</source>
        <translation>%1 jest poza zakresem od %2 do %3</translation>
    </message>
    <message>
        <source>%1 is out of range %2 to %3 for cs %4</source>
        <translation>%1 jest poza zakresem od %2 do %3 dla cs %4</translation>
    </message>
    <message>
        <source>1 (Special 2-HL) needs reg 1 and cs 1</source>
        <translation>1 (Specjalny 2-HL) wymaga reg 1 i cs 1</translation>
    </message>
    <message>
        <source>%1 is out of range %2 to %3 for a %4 detector</source>
        <translation>%1 jest poza zakresem od %2 do %3 dla czujki %4</translation>
    </message>
    <message>
        <source>Profile &quot;%1&quot; %2.</source>
        <translation>Profil „%1” %2.</translation>
    </message>
    <message>
        <source>Profile &quot;%1&quot;, field &quot;%2&quot;: %3.</source>
        <translation>Profil „%1”, pole „%2”: %3.</translation>
    </message>
    <message>
        <source>is larger than 64 KiB, so it is not a profile</source>
        <translation>jest większy niż 64 KiB, więc nie jest profilem</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>jest pusty</translation>
    </message>
    <message>
        <source>is not a readable profile (%1 at byte %2; truncated or edited?)</source>
        <translation>nie jest czytelnym profilem (%1 w bajcie %2; obcięty lub edytowany?)</translation>
    </message>
    <message>
        <source>is not a profile (no object)</source>
        <translation>nie jest profilem (brak obiektu)</translation>
    </message>
    <message>
        <source>not a profile field</source>
        <translation>nie jest polem profilu</translation>
    </message>
    <message>
        <source>must be &quot;%1&quot;</source>
        <translation>musi mieć wartość „%1”</translation>
    </message>
    <message>
        <source>must be %1 (the file is from another program version)</source>
        <translation>musi mieć wartość %1 (plik pochodzi z innej wersji programu)</translation>
    </message>
    <message>
        <source>must be a date and time like 2025-03-14T09:26:53</source>
        <translation>musi być datą i godziną, np. 2025-03-14T09:26:53</translation>
    </message>
    <message>
        <source>must be a group in { }</source>
        <translation>musi być grupą w { }</translation>
    </message>
    <message>
        <source>not a field of &quot;%1&quot;</source>
        <translation>nie jest polem „%1”</translation>
    </message>
    <message>
        <source>cannot be opened (%1)</source>
        <translation>nie da się otworzyć (%1)</translation>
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
        <source>Unable to write to %1
%2</source>
        <translation>Nie można zapisać do %1
%2</translation>
    </message>
    <message>
        <source>This profile is for a %1 detector; this detector is a %2. Profiles are copied only between detectors of the same model.</source>
        <translation>Ten profil jest dla czujki %1; ta czujka to %2. Profile kopiuje się tylko między czujkami tego samego modelu.</translation>
    </message>
    <message>
        <source>The profile was saved from firmware %1; this detector has firmware %2.</source>
        <translation>Profil zapisano z czujki z oprogramowaniem %1; ta czujka ma oprogramowanie %2.</translation>
    </message>
    <message>
        <source>The profile was saved from a detector with the other command form (cs %1; this detector has cs %2).</source>
        <translation>Profil zapisano z czujki o innej formie poleceń (cs %1; ta czujka ma cs %2).</translation>
    </message>
    <message>
        <source>This detector offers only the sensitivity codes 0 to 18 and no &quot;Special 2-HL&quot; setup method.</source>
        <translation>Ta czujka ma tylko kody czułości od 0 do 18 i nie ma metody ustawiania „Specjalny 2-HL”.</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Oprogramowanie</translation>
    </message>
    <message>
        <source>Command form</source>
        <translation>Forma poleceń</translation>
    </message>
    <message>
        <source>PL threshold code</source>
        <translation>Kod progu PL</translation>
    </message>
    <message>
        <source>PL/LL control (Special 2)</source>
        <translation>Sterowanie PL/LL (Specjalny 2)</translation>
    </message>
    <message>
        <source>LL threshold code</source>
        <translation>Kod progu LL</translation>
    </message>
    <message>
        <source>HL threshold code</source>
        <translation>Kod progu HL</translation>
    </message>
    <message>
        <source>Vmin code</source>
        <translation>Kod Vmin</translation>
    </message>
    <message>
        <source>Vmax code</source>
        <translation>Kod Vmax</translation>
    </message>
    <message>
        <source>Zone length code</source>
        <translation>Kod długości strefy</translation>
    </message>
    <message>
        <source>Setup method code</source>
        <translation>Kod metody ustawiania</translation>
    </message>
    <message>
        <source>Bus address</source>
        <translation>Adres na magistrali</translation>
    </message>
    <message>
        <source>Unit ID</source>
        <translation>ID urządzenia</translation>
    </message>
</context>
<context>
    <name>FactoryTables</name>
    <message>
        <source>Sens</source>
        <translation>Czuł.</translation>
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
        <translation>Strefa</translation>
    </message>
    <message>
        <source>Signal level like indicator </source>
        <translation>Poziom sygnału jak wskaźnik</translation>
    </message>
    <message>
        <source>Signal level NOT like indicator </source>
        <translation>Poziom sygnału NIE jak wskaźnik</translation>
    </message>
    <message>
        <source>Indicator only</source>
        <translation>Tylko wskaźnik</translation>
    </message>
    <message>
        <source>Signal only</source>
        <translation>Tylko sygnał</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>Unable to write to %1
%2: %3</source>
        <translation>Nie można zapisać do %1
%2: %3</translation>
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
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>The language of the window, from the next start</source>
        <translation>Język okna, od następnego uruchomienia</translation>
    </message>
</context>
<context>
    <name>LogoView</name>
    <message>
        <source>microwave perimeter detector setup</source>
        <translation>konfiguracja mikrofalowych czujek obwodowych</translation>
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
    <name>NetLine</name>
    <message>
        <source>it starts with neither tcp:// nor rfc2217://</source>
        <translation>nie zaczyna się od tcp:// ani rfc2217://</translation>
    </message>
    <message>
        <source>the IPv6 address has no closing ]</source>
        <translation>adresowi IPv6 brakuje zamykającego ]</translation>
    </message>
    <message>
        <source>the host is missing</source>
        <translation>brak hosta</translation>
    </message>
    <message>
        <source>the host &quot;%1&quot; is no name or address</source>
        <translation>host „%1” nie jest nazwą ani adresem</translation>
    </message>
    <message>
        <source>the TCP port is missing (HOST:PORT)</source>
        <translation>brak portu TCP (HOST:PORT)</translation>
    </message>
    <message>
        <source>the TCP port &quot;%1&quot; is not a number from 1 to 65535</source>
        <translation>port TCP „%1” nie jest liczbą od 1 do 65535</translation>
    </message>
    <message>
        <source>no answer within %1 s</source>
        <translation>brak odpowiedzi w ciągu %1 s</translation>
    </message>
    <message>
        <source>no answer from the name service</source>
        <translation>brak odpowiedzi serwera nazw</translation>
    </message>
    <message>
        <source>the name service is unavailable</source>
        <translation>serwer nazw jest niedostępny</translation>
    </message>
    <message>
        <source>the server closed the connection</source>
        <translation>serwer zamknął połączenie</translation>
    </message>
    <message>
        <source>network ports are not supported on this system</source>
        <translation>porty sieciowe nie są obsługiwane w tym systemie</translation>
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
        <translation>Autoskala Y&lt;Ctrl-Z&gt;</translation>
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
    <message>
        <source>Display threshold excess by</source>
        <translation>Pokazuj przekroczenie progu według</translation>
    </message>
</context>
<context>
    <name>PortController</name>
    <message>
        <source>&quot;%1&quot; is no port of the list. A device server&apos;s port is typed as tcp://HOST:PORT or rfc2217://HOST:PORT.</source>
        <translation>„%1” nie jest portem z listy. Port serwera portów szeregowych wpisuje się jako tcp://HOST:PORT lub rfc2217://HOST:PORT.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no network port: %2</source>
        <translation>„%1” nie jest portem sieciowym: %2</translation>
    </message>
</context>
<context>
    <name>PortFailure</name>
    <message>
        <source>No port selected: no serial port was found.</source>
        <translation>Nie wybrano portu: nie znaleziono portu szeregowego.</translation>
    </message>
    <message>
        <source>%1 does not exist. Is the adapter plugged in?</source>
        <translation>%1 nie istnieje. Czy adapter jest podłączony?</translation>
    </message>
    <message>
        <source>%1 is not a serial port, so it was not opened.</source>
        <translation>%1 nie jest portem szeregowym, więc nie został otwarty.</translation>
    </message>
    <message>
        <source>No permission to open %1.</source>
        <translation>Brak uprawnień do otwarcia %1.</translation>
    </message>
    <message>
        <source>No permission to open %1. Add your user to the group &apos;%2&apos; (sudo usermod -aG %2 $USER), then log out and back in.</source>
        <translation>Brak uprawnień do otwarcia %1. Dodaj użytkownika do grupy „%2” (sudo usermod -aG %2 $USER), a potem wyloguj się i zaloguj ponownie.</translation>
    </message>
    <message>
        <source>%1 is in use by another program%2. Close that program, or choose another port.</source>
        <translation>%1 jest używany przez inny program%2. Zamknij ten program albo wybierz inny port.</translation>
    </message>
    <message>
        <source>The port name %1 contains a line break, so it could not be remembered; it was not opened. Rename the link, or choose another port.</source>
        <translation>Nazwa portu %1 zawiera znak nowego wiersza, więc nie można jej zapamiętać; port nie został otwarty. Zmień nazwę dowiązania albo wybierz inny port.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: its device path %2 is too long to be locked (a lock file name has at most %3 bytes). Create the device under a shorter path.</source>
        <translation>Nie można otworzyć %1: ścieżka urządzenia %2 jest za długa, by ją zablokować (nazwa pliku blokady ma najwyżej %3 bajtów). Utwórz urządzenie pod krótszą ścieżką.</translation>
    </message>
    <message>
        <source>%1 went away while it was open (adapter unplugged?). It is opened again when it is back.</source>
        <translation>%1 zniknął w trakcie pracy (odłączony adapter?). Zostanie otwarty ponownie, gdy wróci.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2. Write a network port as tcp://HOST:PORT or rfc2217://HOST:PORT.</source>
        <translation>Nie można otworzyć %1: %2. Port sieciowy zapisz jako tcp://HOST:PORT lub rfc2217://HOST:PORT.</translation>
    </message>
    <message>
        <source>The host of %1 was not found (%2). Check the name, or give the device server&apos;s IP address.</source>
        <translation>Nie znaleziono hosta %1 (%2). Sprawdź nazwę albo podaj adres IP serwera portów.</translation>
    </message>
    <message>
        <source>Cannot connect to %1 (%2). Is the device server on, reachable, and its port set to TCP server mode? It is tried again every 1.2 s.</source>
        <translation>Nie można połączyć się z %1 (%2). Czy serwer portów jest włączony, osiągalny, a jego port ustawiony w tryb serwera TCP? Ponowna próba co 1,2 s.</translation>
    </message>
    <message>
        <source>The connection to %1 ended (%2). It is opened again when the device server is back.</source>
        <translation>Połączenie z %1 zostało przerwane (%2). Zostanie otwarte ponownie, gdy serwer portów wróci.</translation>
    </message>
    <message>
        <source>Cannot open %1.</source>
        <translation>Nie można otworzyć %1.</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Nie można otworzyć %1: %2</translation>
    </message>
    <message>
        <source>process %1 holds the lock file %2</source>
        <translation>proces %1 trzyma plik blokady %2</translation>
    </message>
    <message>
        <source>it is open in exclusive mode</source>
        <translation>jest otwarty w trybie wyłącznym</translation>
    </message>
</context>
<context>
    <name>PortList</name>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Producent</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Numer seryjny</translation>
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
    <name>ProfileConfirmation</name>
    <message>
        <source>the Settings page was left</source>
        <translation>opuszczono stronę „Ustawienia”</translation>
    </message>
    <message>
        <source>the link to the detector was lost</source>
        <translation>utracono łączność z czujką</translation>
    </message>
    <message>
        <source>another Apply replaced the commands</source>
        <translation>inne „Zastosuj” zastąpiło polecenia</translation>
    </message>
    <message>
        <source>%1 of %2 confirmed</source>
        <translation>potwierdzono %1 z %2</translation>
    </message>
    <message>
        <source>Waiting for the detector: %1</source>
        <translation>Oczekiwanie na czujkę: %1</translation>
    </message>
    <message>
        <source>Profile loaded: %1</source>
        <translation>Profil wczytany: %1</translation>
    </message>
    <message>
        <source>Not confirmed after %1 cycles: %2 (%3)</source>
        <translation>Niepotwierdzone (cykli: %1): %2 (%3)</translation>
    </message>
    <message>
        <source>no field differs any more</source>
        <translation>żadne pole już się nie różni</translation>
    </message>
    <message>
        <source>Profile load cancelled (%1): %2</source>
        <translation>Wczytywanie profilu przerwane (%1): %2</translation>
    </message>
    <message>
        <source>No detector answers: nothing was sent.</source>
        <translation>Żadna czujka nie odpowiada: nic nie wysłano.</translation>
    </message>
    <message>
        <source>%1 Nothing was sent.</source>
        <translation>%1 Nic nie wysłano.</translation>
    </message>
    <message>
        <source>The detector already has the profile&apos;s settings: nothing was sent.</source>
        <translation>Czujka ma już ustawienia z profilu: nic nie wysłano.</translation>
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
    <message>
        <source>also address and letter</source>
        <translation>także adres i literę</translation>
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
        <source>Walk test</source>
        <translation>Test przejścia</translation>
    </message>
    <message>
        <source>Settings in force</source>
        <translation>Obowiązujące ustawienia</translation>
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
    <message>
        <source>%1 %  (code %2)</source>
        <translation>%1 %  (kod %2)</translation>
    </message>
    <message>
        <source>The record was not saved: %1</source>
        <translation>Protokół nie został zapisany: %1</translation>
    </message>
    <message>
        <source>cannot create the folder %1.
%2</source>
        <translation>nie można utworzyć folderu %1.
%2</translation>
    </message>
    <message>
        <source>cannot write in %1: %2.</source>
        <translation>nie można zapisać w %1: %2.</translation>
    </message>
    <message>
        <source>%1 could not be made: %2.</source>
        <translation>nie udało się utworzyć %1: %2.</translation>
    </message>
    <message>
        <source>cannot write %1: %2.</source>
        <translation>nie można zapisać %1: %2.</translation>
    </message>
    <message>
        <source>cannot rename %1 to %2: %3.</source>
        <translation>nie można zmienić nazwy %1 na %2: %3.</translation>
    </message>
    <message>
        <source>too many records named %1.</source>
        <translation>zbyt wiele protokołów o nazwie %1.</translation>
    </message>
    <message>
        <source>Commissioning record %1</source>
        <translation>Protokół uruchomienia %1</translation>
    </message>
    <message>
        <source>window %1, signal in % of the average level; marks PL (green), LL (blue), HL (red); alarm bars (red)</source>
        <translation>okno %1, sygnał w % średniego poziomu; znaczniki PL (zielony), LL (niebieski), HL (czerwony); słupki alarmów (czerwone)</translation>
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
        <translation>tekst UTF-16, a nie 8-bitowy (zapisz go jako tekst 8-bitowy albo usuń)</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>To nie jest zwykły plik</translation>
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
    <message>
        <source>Connection port</source>
        <translation>Port połączenia</translation>
    </message>
    <message>
        <source>The serial port the detector is connected to; F4 opens the list</source>
        <translation>Port szeregowy, do którego podłączona jest czujka; F4 otwiera listę</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Strony</translation>
    </message>
    <message>
        <source>F1 About, F2 Calibration, F3 Settings; Ctrl+D switches the outdoor palette</source>
        <translation>F1 O programie, F2 Kalibracja, F3 Ustawienia; Ctrl+D przełącza paletę do pracy w terenie</translation>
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
    <message>
        <source>%1 : Developer access</source>
        <translation>%1 : Dostęp programisty</translation>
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

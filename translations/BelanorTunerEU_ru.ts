<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Signal level bar</source>
        <translation>Шкала уровня сигнала</translation>
    </message>
    <message>
        <source>The signal level and its maximum while the units are aligned</source>
        <translation>Уровень сигнала и его максимум при юстировке блоков</translation>
    </message>
    <message>
        <source>Reset maximum</source>
        <translation>Сбросить максимум</translation>
    </message>
    <message>
        <source>Key F8</source>
        <translation>Клавиша F8</translation>
    </message>
    <message>
        <source>Zone length, m</source>
        <translation>Длина зоны, м</translation>
    </message>
    <message>
        <source>Setup method</source>
        <translation>Способ настройки</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Чувствительность</translation>
    </message>
    <message>
        <source>Threshold PL</source>
        <translation>Порог PL</translation>
    </message>
    <message>
        <source>Threshold LL</source>
        <translation>Порог LL</translation>
    </message>
    <message>
        <source>Threshold HL</source>
        <translation>Порог HL</translation>
    </message>
    <message>
        <source>Minimum speed, m/s</source>
        <translation>Минимальная скорость, м/с</translation>
    </message>
    <message>
        <source>Maximum speed, m/s</source>
        <translation>Максимальная скорость, м/с</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>Unit ID</source>
        <translation>Литера</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Key F5: sends the settings to the detector</source>
        <translation>Клавиша F5: отправляет настройки в извещатель</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Back to the settings the detector reports</source>
        <translation>Вернуть настройки, которые сообщает извещатель</translation>
    </message>
    <message>
        <source>Save alarm count</source>
        <translation>Сохранять счёт тревог</translation>
    </message>
    <message>
        <source>Key F6</source>
        <translation>Клавиша F6</translation>
    </message>
    <message>
        <source>Reset alarm count</source>
        <translation>Сбросить счёт тревог</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Протокол</translation>
    </message>
    <message>
        <source>Key Ctrl+E: saves the walk test as a commissioning record</source>
        <translation>Клавиша Ctrl+E: сохраняет тест проходом как протокол ввода в эксплуатацию</translation>
    </message>
    <message>
        <source>Save profile</source>
        <translation>Сохранить профиль</translation>
    </message>
    <message>
        <source>Key Ctrl+Shift+S</source>
        <translation>Клавиша Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>Load profile</source>
        <translation>Загрузить профиль</translation>
    </message>
    <message>
        <source>Key Ctrl+O</source>
        <translation>Клавиша Ctrl+O</translation>
    </message>
    <message>
        <source>Oscillogram</source>
        <translation>Осциллограмма</translation>
    </message>
    <message>
        <source>The signal with its thresholds and alarms</source>
        <translation>Сигнал с порогами и тревогами</translation>
    </message>
    <message>
        <source>Raise max Y</source>
        <translation>Увеличить макс. Y</translation>
    </message>
    <message>
        <source>Key Ctrl+A</source>
        <translation>Клавиша Ctrl+A</translation>
    </message>
    <message>
        <source>Lower max Y</source>
        <translation>Уменьшить макс. Y</translation>
    </message>
    <message>
        <source>Key Ctrl+S</source>
        <translation>Клавиша Ctrl+S</translation>
    </message>
    <message>
        <source>Longer time window</source>
        <translation>Более длинное окно времени</translation>
    </message>
    <message>
        <source>Key Ctrl+Q</source>
        <translation>Клавиша Ctrl+Q</translation>
    </message>
    <message>
        <source>Shorter time window</source>
        <translation>Более короткое окно времени</translation>
    </message>
    <message>
        <source>Key Ctrl+W</source>
        <translation>Клавиша Ctrl+W</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Показывать</translation>
    </message>
    <message>
        <source>Key F7 steps through the display modes</source>
        <translation>Клавиша F7 переключает режимы показа</translation>
    </message>
    <message>
        <source>Show until alarm</source>
        <translation>Показывать до тревоги</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Autoscaling Y</source>
        <translation>Автомасштаб Y</translation>
    </message>
    <message>
        <source>Key Ctrl+Z</source>
        <translation>Клавиша Ctrl+Z</translation>
    </message>
    <message>
        <source>Walk test crossings</source>
        <translation>Проходы теста проходом</translation>
    </message>
    <message>
        <source>One row per crossing: where, the result, the alarm time, the peak, the threshold and the margin</source>
        <translation>Одна строка на проход: где, результат, время до тревоги, пик, порог и запас</translation>
    </message>
    <message>
        <source>Start crossing</source>
        <translation>Начать проход</translation>
    </message>
    <message>
        <source>Key Ctrl+T</source>
        <translation>Клавиша Ctrl+T</translation>
    </message>
    <message>
        <source>Time-out, s</source>
        <translation>Тайм-аут, с</translation>
    </message>
    <message>
        <source>Margin limit, points</source>
        <translation>Предел запаса, пункты</translation>
    </message>
    <message>
        <source>Quiet check, s</source>
        <translation>Контроль тишины, с</translation>
    </message>
    <message>
        <source>Threshold to sensitivity table</source>
        <translation>Таблица порог – чувствительность</translation>
    </message>
    <message>
        <source>Threshold to zone length table</source>
        <translation>Таблица порог – длина зоны</translation>
    </message>
    <message>
        <source>New Kdc factor</source>
        <translation>Новый коэффициент Kdc</translation>
    </message>
    <message>
        <source>Existing Kdc factor</source>
        <translation>Текущий коэффициент Kdc</translation>
    </message>
    <message>
        <source>New Urd factor</source>
        <translation>Новый коэффициент Urd</translation>
    </message>
    <message>
        <source>Existing Urd factor</source>
        <translation>Текущий коэффициент Urd</translation>
    </message>
    <message>
        <source>Signal fluctuations over 10% to be filtered</source>
        <translation>Фильтровать колебания сигнала более 10%</translation>
    </message>
    <message>
        <source>Signal scaling to counts per second</source>
        <translation>Масштаб сигнала в отсчётах в секунду</translation>
    </message>
    <message>
        <source>Key F5</source>
        <translation>Клавиша F5</translation>
    </message>
    <message>
        <source>Access code</source>
        <translation>Код доступа</translation>
    </message>
    <message>
        <source>Settings the profile changes</source>
        <translation>Настройки, которые меняет профиль</translation>
    </message>
    <message>
        <source>One row per setting: the detector&apos;s value and the profile&apos;s</source>
        <translation>Одна строка на настройку: значение извещателя и значение профиля</translation>
    </message>
</context>
<context>
    <name>AppTitle</name>
    <message>
        <source>Microwave intrusion - detector programming software</source>
        <translation>Радиоволновые извещатели – программа настройки</translation>
    </message>
</context>
<context>
    <name>CalibrationPage</name>
    <message>
        <source>Signal:</source>
        <translation>Сигнал:</translation>
    </message>
    <message>
        <source>Maximum:</source>
        <translation>Максимум:</translation>
    </message>
    <message>
        <source>mV</source>
        <translation>мВ</translation>
    </message>
    <message>
        <source>Reset maximum &lt;F8&gt;</source>
        <translation>Сбросить максимум &lt;F8&gt;</translation>
    </message>
</context>
<context>
    <name>DetectorProfile</name>
    <message>
        <source>must be a whole number from 0 to %1</source>
        <translation>должно быть целым числом от 0 до %1</translation>
    </message>
    <message>
        <source>%1 is out of range 0 to %2</source>
        <translation>%1 вне диапазона от 0 до %2</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>отсутствует</translation>
    </message>
    <message>
        <source>must be a text in double quotes</source>
        <translation>должно быть текстом в двойных кавычках</translation>
    </message>
    <message>
        <source>%1 is out of range %2 to %3</source>
        <translation>%1 вне диапазона от %2 до %3</translation>
    </message>
    <message>
        <source>%1 is out of range %2 to %3 for cs %4</source>
        <translation>%1 вне диапазона от %2 до %3 для cs %4</translation>
    </message>
    <message>
        <source>1 (Special 2-HL) needs reg 1 and cs 1</source>
        <translation>1 (Специальный 2-HL) требует reg 1 и cs 1</translation>
    </message>
    <message>
        <source>%1 is out of range %2 to %3 for a %4 detector</source>
        <translation>%1 вне диапазона от %2 до %3 для извещателя %4</translation>
    </message>
    <message>
        <source>Profile &quot;%1&quot; %2.</source>
        <translation>Профиль «%1» %2.</translation>
    </message>
    <message>
        <source>Profile &quot;%1&quot;, field &quot;%2&quot;: %3.</source>
        <translation>Профиль «%1», поле «%2»: %3.</translation>
    </message>
    <message>
        <source>is larger than 64 KiB, so it is not a profile</source>
        <translation>больше 64 КиБ, значит, это не профиль</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>пуст</translation>
    </message>
    <message>
        <source>is not a readable profile (%1 at byte %2; truncated or edited?)</source>
        <translation>не читается как профиль (%1 в байте %2; обрезан или изменён вручную?)</translation>
    </message>
    <message>
        <source>is not a profile (no object)</source>
        <translation>не является профилем (нет объекта)</translation>
    </message>
    <message>
        <source>not a profile field</source>
        <translation>не является полем профиля</translation>
    </message>
    <message>
        <source>must be &quot;%1&quot;</source>
        <translation>должно быть «%1»</translation>
    </message>
    <message>
        <source>must be %1 (the file is from another program version)</source>
        <translation>должно быть %1 (файл от другой версии программы)</translation>
    </message>
    <message>
        <source>must be a date and time like 2025-03-14T09:26:53</source>
        <translation>должно быть датой и временем вида 2025-03-14T09:26:53</translation>
    </message>
    <message>
        <source>must be a group in { }</source>
        <translation>должно быть группой в { }</translation>
    </message>
    <message>
        <source>not a field of &quot;%1&quot;</source>
        <translation>не является полем «%1»</translation>
    </message>
    <message>
        <source>cannot be opened (%1)</source>
        <translation>не открывается (%1)</translation>
    </message>
    <message>
        <source>is not a regular file</source>
        <translation>не является обычным файлом</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation>не читается (%1)</translation>
    </message>
    <message>
        <source>Unable to write to %1
%2</source>
        <translation>Не удаётся записать в %1
%2</translation>
    </message>
    <message>
        <source>This profile is for a %1 detector; this detector is a %2. Profiles are copied only between detectors of the same model.</source>
        <translation>Этот профиль для извещателя %1; этот извещатель – %2. Профили переносятся только между извещателями одной модели.</translation>
    </message>
    <message>
        <source>The profile was saved from firmware %1; this detector has firmware %2.</source>
        <translation>Профиль сохранён с извещателя с прошивкой %1; у этого извещателя прошивка %2.</translation>
    </message>
    <message>
        <source>The profile was saved from a detector with the other command form (cs %1; this detector has cs %2).</source>
        <translation>Профиль сохранён с извещателя с другой формой команд (cs %1; у этого извещателя cs %2).</translation>
    </message>
    <message>
        <source>This detector offers only the sensitivity codes 0 to 18 and no &quot;Special 2-HL&quot; setup method.</source>
        <translation>Этот извещатель допускает только коды чувствительности от 0 до 18 и не имеет способа настройки «Специальный 2-HL».</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Прошивка</translation>
    </message>
    <message>
        <source>Command form</source>
        <translation>Форма команд</translation>
    </message>
    <message>
        <source>PL threshold code</source>
        <translation>Код порога PL</translation>
    </message>
    <message>
        <source>PL/LL control (Special 2)</source>
        <translation>Управление PL/LL (Специальный 2)</translation>
    </message>
    <message>
        <source>LL threshold code</source>
        <translation>Код порога LL</translation>
    </message>
    <message>
        <source>HL threshold code</source>
        <translation>Код порога HL</translation>
    </message>
    <message>
        <source>Vmin code</source>
        <translation>Код Vmin</translation>
    </message>
    <message>
        <source>Vmax code</source>
        <translation>Код Vmax</translation>
    </message>
    <message>
        <source>Zone length code</source>
        <translation>Код длины зоны</translation>
    </message>
    <message>
        <source>Setup method code</source>
        <translation>Код способа настройки</translation>
    </message>
    <message>
        <source>Bus address</source>
        <translation>Адрес на шине</translation>
    </message>
    <message>
        <source>Unit ID</source>
        <translation>Литера</translation>
    </message>
</context>
<context>
    <name>FactoryTables</name>
    <message>
        <source>Sens</source>
        <translation>Чувст.</translation>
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
        <translation>Зона</translation>
    </message>
    <message>
        <source>Signal level like indicator </source>
        <translation>Уровень сигнала как индикатор</translation>
    </message>
    <message>
        <source>Signal level NOT like indicator </source>
        <translation>Уровень сигнала НЕ как индикатор</translation>
    </message>
    <message>
        <source>Indicator only</source>
        <translation>Только индикатор</translation>
    </message>
    <message>
        <source>Signal only</source>
        <translation>Только сигнал</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>Unable to write to %1
%2: %3</source>
        <translation>Не удаётся записать в %1
%2: %3</translation>
    </message>
</context>
<context>
    <name>LanguageBox</name>
    <message>
        <source>Language:</source>
        <translation>Язык:</translation>
    </message>
    <message>
        <source>The choice was not saved: %1</source>
        <translation>Выбор не сохранён: %1</translation>
    </message>
    <message>
        <source>The window speaks %1 from the next start.</source>
        <translation>Окно перейдёт на %1 при следующем запуске.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>The language of the window, from the next start</source>
        <translation>Язык окна, со следующего запуска</translation>
    </message>
</context>
<context>
    <name>LogoView</name>
    <message>
        <source>microwave perimeter detector setup</source>
        <translation>настройка радиоволновых извещателей периметра</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Select detector connection port ...</source>
        <translation>Выберите порт подключения извещателя ...</translation>
    </message>
    <message>
        <source>Waiting for detector ...</source>
        <translation>Ожидание извещателя ...</translation>
    </message>
    <message>
        <source>Cannot open selected COM port !!!</source>
        <translation>Не удаётся открыть выбранный COM-порт !!!</translation>
    </message>
    <message>
        <source>Select &apos;Calibration&apos; or &apos;Settings&apos; mode.</source>
        <translation>Выберите режим «Юстировка» или «Настройка».</translation>
    </message>
    <message>
        <source>Adjust the detectors in horizontal and vertical axis. Then select &apos;Setup&apos; mode.</source>
        <translation>Отъюстируйте извещатели по горизонтали и вертикали. Затем выберите режим «Настройка».</translation>
    </message>
    <message>
        <source>No signal! Return the detector to previous position.</source>
        <translation>Нет сигнала! Верните извещатель в прежнее положение.</translation>
    </message>
    <message>
        <source>Warning: Signal level exceeds acceptable value!</source>
        <translation>Внимание: уровень сигнала выше допустимого!</translation>
    </message>
    <message>
        <source>Warning: Low power level!</source>
        <translation>Внимание: низкое напряжение питания!</translation>
    </message>
    <message>
        <source>Warning: Too low signal level!</source>
        <translation>Внимание: слишком низкий уровень сигнала!</translation>
    </message>
    <message>
        <source>Set detection zone length. Walk test the perimeter. Check for alarms. Switch to manual setup mode, if necessary.</source>
        <translation>Задайте длину зоны обнаружения. Проведите тест проходом по периметру. Проверьте тревоги. Если нужно, перейдите в ручную настройку.</translation>
    </message>
    <message>
        <source>Walk test the perimeter. Check for alarms. Change threshold values, if necessary.</source>
        <translation>Проведите тест проходом по периметру. Проверьте тревоги. При необходимости измените пороги.</translation>
    </message>
    <message>
        <source>Аttention! Alarm!</source>
        <translation>Внимание! Тревога!</translation>
    </message>
</context>
<context>
    <name>NetLine</name>
    <message>
        <source>it starts with neither tcp:// nor rfc2217://</source>
        <translation>он не начинается ни с tcp://, ни с rfc2217://</translation>
    </message>
    <message>
        <source>the IPv6 address has no closing ]</source>
        <translation>у адреса IPv6 нет закрывающей ]</translation>
    </message>
    <message>
        <source>the host is missing</source>
        <translation>не указан хост</translation>
    </message>
    <message>
        <source>the host &quot;%1&quot; is no name or address</source>
        <translation>хост «%1» – не имя и не адрес</translation>
    </message>
    <message>
        <source>the TCP port is missing (HOST:PORT)</source>
        <translation>не указан TCP-порт (HOST:PORT)</translation>
    </message>
    <message>
        <source>the TCP port &quot;%1&quot; is not a number from 1 to 65535</source>
        <translation>TCP-порт «%1» – не число от 1 до 65535</translation>
    </message>
    <message>
        <source>no answer within %1 s</source>
        <translation>нет ответа в течение %1 с</translation>
    </message>
    <message>
        <source>no answer from the name service</source>
        <translation>нет ответа от службы имён</translation>
    </message>
    <message>
        <source>the name service is unavailable</source>
        <translation>служба имён недоступна</translation>
    </message>
    <message>
        <source>the server closed the connection</source>
        <translation>сервер закрыл соединение</translation>
    </message>
    <message>
        <source>network ports are not supported on this system</source>
        <translation>сетевые порты в этой системе не поддерживаются</translation>
    </message>
</context>
<context>
    <name>OscillogramControls</name>
    <message>
        <source>Oscillogram</source>
        <translation>Осциллограмма</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Показывать</translation>
    </message>
    <message>
        <source>Show until alarm</source>
        <translation>Показывать до тревоги</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Autoscaling Y&lt;Ctrl-Z&gt;</source>
        <translation>Автомасштаб Y&lt;Ctrl-Z&gt;</translation>
    </message>
    <message>
        <source>max Y:</source>
        <translation>макс. Y:</translation>
    </message>
    <message>
        <source>max X:</source>
        <translation>макс. X:</translation>
    </message>
</context>
<context>
    <name>OscillogramModel</name>
    <message>
        <source>%1 s</source>
        <translation>%1 с</translation>
    </message>
</context>
<context>
    <name>ParamsPage</name>
    <message>
        <source>Threshold (%) - sensivity (%)  correspondence table</source>
        <translation>Таблица соответствия порог (%) – чувствительность (%)</translation>
    </message>
    <message>
        <source>Threshold (counts)- zone length (m) correspondence table</source>
        <translation>Таблица соответствия порог (отсчёты) – длина зоны (м)</translation>
    </message>
    <message>
        <source>Factors</source>
        <translation>Коэффициенты</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Новые</translation>
    </message>
    <message>
        <source>Existing</source>
        <translation>Текущие</translation>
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
        <translation>Дополнительно</translation>
    </message>
    <message>
        <source>Signal fluctuations &gt;10% to be filtered:</source>
        <translation>Фильтровать колебания сигнала &gt;10 %:</translation>
    </message>
    <message>
        <source>Signal scaling to counts/sec:</source>
        <translation>Масштаб сигнала в отсчётах/с:</translation>
    </message>
    <message>
        <source>Apply &lt;F5&gt;</source>
        <translation>Применить &lt;F5&gt;</translation>
    </message>
    <message>
        <source>Apply device settings</source>
        <translation>Применить настройки извещателя</translation>
    </message>
    <message>
        <source>Display threshold excess by</source>
        <translation>Показывать превышение порога по</translation>
    </message>
</context>
<context>
    <name>PortController</name>
    <message>
        <source>&quot;%1&quot; is no port of the list. A device server&apos;s port is typed as tcp://HOST:PORT or rfc2217://HOST:PORT.</source>
        <translation>«%1» — не порт из списка. Порт сервера последовательных портов вводится как tcp://HOST:PORT или rfc2217://HOST:PORT.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no network port: %2</source>
        <translation>«%1» — не сетевой порт: %2</translation>
    </message>
</context>
<context>
    <name>PortFailure</name>
    <message>
        <source>No port selected: no serial port was found.</source>
        <translation>Порт не выбран: последовательный порт не найден.</translation>
    </message>
    <message>
        <source>%1 does not exist. Is the adapter plugged in?</source>
        <translation>%1 не существует. Адаптер подключён?</translation>
    </message>
    <message>
        <source>%1 is not a serial port, so it was not opened.</source>
        <translation>%1 – не последовательный порт, поэтому он не открыт.</translation>
    </message>
    <message>
        <source>No permission to open %1.</source>
        <translation>Нет прав на открытие %1.</translation>
    </message>
    <message>
        <source>No permission to open %1. Add your user to the group &apos;%2&apos; (sudo usermod -aG %2 $USER), then log out and back in.</source>
        <translation>Нет прав на открытие %1. Добавьте пользователя в группу «%2» (sudo usermod -aG %2 $USER), затем выйдите из системы и войдите снова.</translation>
    </message>
    <message>
        <source>%1 is in use by another program%2. Close that program, or choose another port.</source>
        <translation>%1 занят другой программой%2. Закройте ту программу или выберите другой порт.</translation>
    </message>
    <message>
        <source>The port name %1 contains a line break, so it could not be remembered; it was not opened. Rename the link, or choose another port.</source>
        <translation>Имя порта %1 содержит перевод строки, поэтому его нельзя запомнить; порт не открыт. Переименуйте ссылку или выберите другой порт.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: its device path %2 is too long to be locked (a lock file name has at most %3 bytes). Create the device under a shorter path.</source>
        <translation>%1 не открывается: путь устройства %2 слишком длинный для блокировки (имя файла блокировки – не более %3 байт). Создайте устройство по более короткому пути.</translation>
    </message>
    <message>
        <source>%1 went away while it was open (adapter unplugged?). It is opened again when it is back.</source>
        <translation>%1 пропал во время работы (адаптер отключён?). Он будет открыт снова, когда появится.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2. Write a network port as tcp://HOST:PORT or rfc2217://HOST:PORT.</source>
        <translation>%1 не открывается: %2. Сетевой порт записывается как tcp://HOST:PORT или rfc2217://HOST:PORT.</translation>
    </message>
    <message>
        <source>The host of %1 was not found (%2). Check the name, or give the device server&apos;s IP address.</source>
        <translation>Хост %1 не найден (%2). Проверьте имя или укажите IP-адрес сервера портов.</translation>
    </message>
    <message>
        <source>Cannot connect to %1 (%2). Is the device server on, reachable, and its port set to TCP server mode? It is tried again every 1.2 s.</source>
        <translation>Нет связи с %1 (%2). Сервер портов включён, доступен, а его порт в режиме TCP-сервера? Повторная попытка каждые 1,2 с.</translation>
    </message>
    <message>
        <source>The connection to %1 ended (%2). It is opened again when the device server is back.</source>
        <translation>Соединение с %1 прервано (%2). Оно будет открыто снова, когда сервер портов появится.</translation>
    </message>
    <message>
        <source>Cannot open %1.</source>
        <translation>Не удаётся открыть %1.</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Не удаётся открыть %1: %2</translation>
    </message>
    <message>
        <source>process %1 holds the lock file %2</source>
        <translation>процесс %1 удерживает файл блокировки %2</translation>
    </message>
    <message>
        <source>it is open in exclusive mode</source>
        <translation>он открыт в монопольном режиме</translation>
    </message>
</context>
<context>
    <name>PortList</name>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Производитель</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Серийный номер</translation>
    </message>
</context>
<context>
    <name>ProfileActions</name>
    <message>
        <source>Profile saved: %1</source>
        <translation>Профиль сохранён: %1</translation>
    </message>
</context>
<context>
    <name>ProfileConfirmation</name>
    <message>
        <source>the Settings page was left</source>
        <translation>страница «Настройка» закрыта</translation>
    </message>
    <message>
        <source>the link to the detector was lost</source>
        <translation>связь с извещателем потеряна</translation>
    </message>
    <message>
        <source>another Apply replaced the commands</source>
        <translation>другое «Применить» заменило команды</translation>
    </message>
    <message>
        <source>%1 of %2 confirmed</source>
        <translation>подтверждено %1 из %2</translation>
    </message>
    <message>
        <source>Waiting for the detector: %1</source>
        <translation>Ожидание извещателя: %1</translation>
    </message>
    <message>
        <source>Profile loaded: %1</source>
        <translation>Профиль загружен: %1</translation>
    </message>
    <message>
        <source>Not confirmed after %1 cycles: %2 (%3)</source>
        <translation>Не подтверждено (циклов: %1): %2 (%3)</translation>
    </message>
    <message>
        <source>no field differs any more</source>
        <translation>ни одно поле больше не отличается</translation>
    </message>
    <message>
        <source>Profile load cancelled (%1): %2</source>
        <translation>Загрузка профиля прервана (%1): %2</translation>
    </message>
    <message>
        <source>No detector answers: nothing was sent.</source>
        <translation>Извещатель не отвечает: ничего не отправлено.</translation>
    </message>
    <message>
        <source>%1 Nothing was sent.</source>
        <translation>%1 Ничего не отправлено.</translation>
    </message>
    <message>
        <source>The detector already has the profile&apos;s settings: nothing was sent.</source>
        <translation>В извещателе уже настройки профиля: ничего не отправлено.</translation>
    </message>
</context>
<context>
    <name>ProfileDialog</name>
    <message>
        <source>Load profile</source>
        <translation>Загрузка профиля</translation>
    </message>
    <message>
        <source>%1
Saved %2 by version %3 from a &quot;%4&quot; detector.</source>
        <translation>%1
Сохранён %2 версией %3 с извещателя «%4».</translation>
    </message>
    <message>
        <source>
Comment: %1</source>
        <translation>
Комментарий: %1</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Параметр</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Текущее</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Профиль</translation>
    </message>
    <message>
        <source>Adjacent detectors use different letters, and bus units need unique addresses.</source>
        <translation>Соседние извещатели работают на разных литерах, а устройствам на шине нужны разные адреса.</translation>
    </message>
    <message>
        <source>Send to detector</source>
        <translation>Отправить в извещатель</translation>
    </message>
    <message>
        <source>No detector answers.</source>
        <translation>Извещатель не отвечает.</translation>
    </message>
    <message>
        <source>The detector already has the profile&apos;s settings.</source>
        <translation>В извещателе уже настройки профиля.</translation>
    </message>
    <message>
        <source>%1 stays %2 (profile: %3)</source>
        <translation>%1 остаётся %2 (в профиле: %3)</translation>
    </message>
    <message>
        <source>also address and letter</source>
        <translation>также адрес и литеру</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Detector profiles (%1);;All files (*)</source>
        <translation>Профили извещателей (%1);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Save profile</source>
        <translation>Сохранение профиля</translation>
    </message>
    <message>
        <source>No detector answers: nothing to save.</source>
        <translation>Извещатель не отвечает: сохранять нечего.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 уже существует.
Заменить его?</translation>
    </message>
    <message>
        <source>Comment (site, zone, anything worth keeping):</source>
        <translation>Комментарий (объект, зона, всё, что стоит запомнить):</translation>
    </message>
    <message>
        <source>No detector answers: nothing saved.</source>
        <translation>Извещатель не отвечает: ничего не сохранено.</translation>
    </message>
    <message>
        <source>Load profile</source>
        <translation>Загрузка профиля</translation>
    </message>
    <message>
        <source> Nothing was sent.</source>
        <translation> Ничего не отправлено.</translation>
    </message>
</context>
<context>
    <name>RangePage</name>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ручной</translation>
    </message>
    <message>
        <source>Special 1-PL,LL,HL</source>
        <translation>Специальный 1-PL,LL,HL</translation>
    </message>
    <message>
        <source>Special 2-HL</source>
        <translation>Специальный 2-HL</translation>
    </message>
    <message>
        <source>Thresholds</source>
        <translation>Пороги</translation>
    </message>
    <message>
        <source>Zone length, m:</source>
        <translation>Длина зоны, м:</translation>
    </message>
    <message>
        <source>Setup method:</source>
        <translation>Способ настройки:</translation>
    </message>
    <message>
        <source>Sensitivity:</source>
        <translation>Чувствительность:</translation>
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
        <translation>Адрес:</translation>
    </message>
    <message>
        <source>Unit ID:</source>
        <translation>Литера:</translation>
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
        <translation>Применить &lt;F5&gt;</translation>
    </message>
    <message>
        <source>Cancel &lt;Esc&gt;</source>
        <translation>Отмена &lt;Esc&gt;</translation>
    </message>
    <message>
        <source>Alarms  </source>
        <translation>Тревоги  </translation>
    </message>
    <message>
        <source>Save &lt;F6&gt;</source>
        <translation>Сохранять &lt;F6&gt;</translation>
    </message>
    <message>
        <source>Reset &lt;F8&gt;</source>
        <translation>Сбросить &lt;F8&gt;</translation>
    </message>
    <message>
        <source>Record &lt;Ctrl-E&gt;</source>
        <translation>Протокол &lt;Ctrl-E&gt;</translation>
    </message>
    <message>
        <source>Save profile &lt;Ctrl-Shift-S&gt;</source>
        <translation>Сохранить профиль &lt;Ctrl-Shift-S&gt;</translation>
    </message>
    <message>
        <source>Load profile &lt;Ctrl-O&gt;</source>
        <translation>Загрузить профиль &lt;Ctrl-O&gt;</translation>
    </message>
</context>
<context>
    <name>RecordActions</name>
    <message>
        <source>Still writing the last record</source>
        <translation>Предыдущий протокол ещё записывается</translation>
    </message>
    <message>
        <source>Writing the record...</source>
        <translation>Запись протокола...</translation>
    </message>
    <message>
        <source>Record saved: %1</source>
        <translation>Протокол сохранён: %1</translation>
    </message>
    <message>
        <source>Last record: %1</source>
        <translation>Последний протокол: %1</translation>
    </message>
</context>
<context>
    <name>RecordReport</name>
    <message>
        <source>Model</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Версия прошивки</translation>
    </message>
    <message>
        <source>Output type</source>
        <translation>Тип выхода</translation>
    </message>
    <message>
        <source>Unit ID (frequency letter)</source>
        <translation>Литера (частотная литера)</translation>
    </message>
    <message>
        <source>Bus address</source>
        <translation>Адрес на шине</translation>
    </message>
    <message>
        <source>none (not on a bus)</source>
        <translation>нет (не на шине)</translation>
    </message>
    <message>
        <source>Zone length</source>
        <translation>Длина зоны</translation>
    </message>
    <message>
        <source>Setup method</source>
        <translation>Способ настройки</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Чувствительность</translation>
    </message>
    <message>
        <source>PL threshold</source>
        <translation>Порог PL</translation>
    </message>
    <message>
        <source>LL threshold</source>
        <translation>Порог LL</translation>
    </message>
    <message>
        <source>HL threshold</source>
        <translation>Порог HL</translation>
    </message>
    <message>
        <source>Speed range</source>
        <translation>Диапазон скоростей</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Supply voltage</source>
        <translation>Напряжение питания</translation>
    </message>
    <message>
        <source>Signal level</source>
        <translation>Уровень сигнала</translation>
    </message>
    <message>
        <source>Alarms counted</source>
        <translation>Насчитано тревог</translation>
    </message>
    <message>
        <source>Alarm counting</source>
        <translation>Счёт тревог</translation>
    </message>
    <message>
        <source>on</source>
        <translation>вкл.</translation>
    </message>
    <message>
        <source>off</source>
        <translation>выкл.</translation>
    </message>
    <message>
        <source>Walk-test verdict</source>
        <translation>Итог теста проходом</translation>
    </message>
    <message>
        <source>Crossing</source>
        <translation>Проход</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Результат</translation>
    </message>
    <message>
        <source>To alarm, s</source>
        <translation>До тревоги, с</translation>
    </message>
    <message>
        <source>Peak, %</source>
        <translation>Пик, %</translation>
    </message>
    <message>
        <source>Threshold, %</source>
        <translation>Порог, %</translation>
    </message>
    <message>
        <source>Margin, points</source>
        <translation>Запас, пункты</translation>
    </message>
    <message>
        <source>Quiet check: %1 s, %2 alarm(s), nearest threshold %3 at %4 points (signal %5 %).</source>
        <translation>Контроль тишины: %1 с, тревог: %2, ближайший порог %3 на %4 пунктах (сигнал %5 %).</translation>
    </message>
    <message>
        <source>* walked with earlier settings than those in force (a setting was applied or a profile loaded after it).</source>
        <translation>* пройдено с прежними настройками, а не с действующими (после прохода применена настройка или загружен профиль).</translation>
    </message>
    <message>
        <source>Margin limit %1 points; time-out %2 s.</source>
        <translation>Предел запаса %1 пунктов; тайм-аут %2 с.</translation>
    </message>
    <message>
        <source>Walk test</source>
        <translation>Тест проходом</translation>
    </message>
    <message>
        <source>Settings in force</source>
        <translation>Действующие настройки</translation>
    </message>
    <message>
        <source>Commissioning record</source>
        <translation>Протокол ввода в эксплуатацию</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Дата и время</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Протокол</translation>
    </message>
    <message>
        <source>Detector</source>
        <translation>Извещатель</translation>
    </message>
    <message>
        <source>Settings as reported</source>
        <translation>Настройки по данным извещателя</translation>
    </message>
    <message>
        <source>Readings</source>
        <translation>Показания</translation>
    </message>
    <message>
        <source>Oscillogram window as shown</source>
        <translation>Окно осциллограммы, как на экране</translation>
    </message>
    <message>
        <source>Site:</source>
        <translation>Объект:</translation>
    </message>
    <message>
        <source>Installer:</source>
        <translation>Монтажник:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Дата:</translation>
    </message>
    <message>
        <source>Signature:</source>
        <translation>Подпись:</translation>
    </message>
    <message>
        <source>%1 %  (code %2)</source>
        <translation>%1 %  (код %2)</translation>
    </message>
    <message>
        <source>The record was not saved: %1</source>
        <translation>Протокол не сохранён: %1</translation>
    </message>
    <message>
        <source>cannot create the folder %1.
%2</source>
        <translation>не удаётся создать папку %1.
%2</translation>
    </message>
    <message>
        <source>cannot write in %1: %2.</source>
        <translation>не удаётся записать в %1: %2.</translation>
    </message>
    <message>
        <source>%1 could not be made: %2.</source>
        <translation>не удалось создать %1: %2.</translation>
    </message>
    <message>
        <source>cannot write %1: %2.</source>
        <translation>не удаётся записать %1: %2.</translation>
    </message>
    <message>
        <source>cannot rename %1 to %2: %3.</source>
        <translation>не удаётся переименовать %1 в %2: %3.</translation>
    </message>
    <message>
        <source>too many records named %1.</source>
        <translation>слишком много протоколов с именем %1.</translation>
    </message>
    <message>
        <source>Commissioning record %1</source>
        <translation>Протокол ввода в эксплуатацию %1</translation>
    </message>
    <message>
        <source>window %1, signal in % of the average level; marks PL (green), LL (blue), HL (red); alarm bars (red)</source>
        <translation>окно %1, сигнал в % от среднего уровня; метки PL (зелёная), LL (синяя), HL (красная); столбики тревог (красные)</translation>
    </message>
    <message>
        <source>#</source>
        <translation>№</translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <source>UTF-16 text, not 8-bit text (save it as 8-bit text, or remove it)</source>
        <translation>текст в UTF-16, а не 8-битный (сохраните его как 8-битный текст или удалите)</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Не обычный файл</translation>
    </message>
</context>
<context>
    <name>StatusPanel</name>
    <message>
        <source>Parameters</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Detector:</source>
        <translation>Извещатель:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Версия:</translation>
    </message>
    <message>
        <source>Output type:</source>
        <translation>Тип выхода:</translation>
    </message>
    <message>
        <source>Unit ID:</source>
        <translation>Литера:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Адрес:</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Режим:</translation>
    </message>
    <message>
        <source>Zone length:</source>
        <translation>Длина зоны:</translation>
    </message>
    <message>
        <source>Setup method:</source>
        <translation>Настройка:</translation>
    </message>
    <message>
        <source>Sensitivity:</source>
        <translation>Чувствит.:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Скорость:</translation>
    </message>
    <message>
        <source>Signal level:</source>
        <translation>Сигнал:</translation>
    </message>
    <message>
        <source>Power:</source>
        <translation>Питание:</translation>
    </message>
    <message>
        <source>Connection &lt;F4&gt;</source>
        <translation>Подключение &lt;F4&gt;</translation>
    </message>
</context>
<context>
    <name>StatusTexts</name>
    <message>
        <source>Normal</source>
        <translation>Норма</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Тревога</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Юстировка</translation>
    </message>
    <message>
        <source>Malfunction</source>
        <translation>Неисправность</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ручной</translation>
    </message>
    <message>
        <source>Special 1</source>
        <translation>Спец. 1</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Auto.3</source>
        <translation>Авто.3</translation>
    </message>
    <message>
        <source>Special 2</source>
        <translation>Спец. 2</translation>
    </message>
    <message>
        <source>Relay</source>
        <translation>Реле</translation>
    </message>
    <message>
        <source>OFDM</source>
        <translation>OFDM</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Радио</translation>
    </message>
    <message>
        <source>m</source>
        <translation>м</translation>
    </message>
    <message>
        <source>mV</source>
        <translation>мВ</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>m/s</source>
        <translation>м/с</translation>
    </message>
    <message>
        <source>V</source>
        <translation>В</translation>
    </message>
</context>
<context>
    <name>TfmMain</name>
    <message>
        <source>About Us &lt;F1&gt;</source>
        <translation>О программе &lt;F1&gt;</translation>
    </message>
    <message>
        <source>Calibration &lt;F2&gt;</source>
        <translation>Юстировка &lt;F2&gt;</translation>
    </message>
    <message>
        <source>Settings &lt;F3&gt;</source>
        <translation>Настройка &lt;F3&gt;</translation>
    </message>
    <message>
        <source>Properties &lt;F9&gt;</source>
        <translation>Свойства &lt;F9&gt;</translation>
    </message>
    <message>
        <source>Connection port</source>
        <translation>Порт подключения</translation>
    </message>
    <message>
        <source>The serial port the detector is connected to; F4 opens the list</source>
        <translation>Последовательный порт, к которому подключён извещатель; F4 открывает список</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Страницы</translation>
    </message>
    <message>
        <source>F1 About, F2 Calibration, F3 Settings; Ctrl+D switches the outdoor palette</source>
        <translation>F1 О программе, F2 Юстировка, F3 Настройка; Ctrl+D переключает уличную палитру</translation>
    </message>
</context>
<context>
    <name>TfrmPassword</name>
    <message>
        <source>Enter password</source>
        <translation>Введите пароль</translation>
    </message>
    <message>
        <source>Enter password to access additional settings</source>
        <translation>Введите пароль для доступа к дополнительным настройкам</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Проверить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Wrong password!!!</source>
        <translation>Неверный пароль!!!</translation>
    </message>
    <message>
        <source>%1 : Developer access</source>
        <translation>%1 : Доступ разработчика</translation>
    </message>
</context>
<context>
    <name>WalkTest</name>
    <message>
        <source>The walk-test plan %1 %2; the default plan is used until you change it.</source>
        <translation>План теста проходом %1 %2; до его изменения используется план по умолчанию.</translation>
    </message>
    <message>
        <source>Middle, upright</source>
        <translation>Середина, в полный рост</translation>
    </message>
    <message>
        <source>Middle, crawling</source>
        <translation>Середина, ползком</translation>
    </message>
    <message>
        <source>Near the transmitter, upright</source>
        <translation>У передатчика, в полный рост</translation>
    </message>
    <message>
        <source>Near the transmitter, crawling</source>
        <translation>У передатчика, ползком</translation>
    </message>
    <message>
        <source>Near the receiver, upright</source>
        <translation>У приёмника, в полный рост</translation>
    </message>
    <message>
        <source>Near the receiver, crawling</source>
        <translation>У приёмника, ползком</translation>
    </message>
    <message>
        <source>is not a JSON object</source>
        <translation>не является объектом JSON</translation>
    </message>
    <message>
        <source>has no list &quot;crossings&quot;</source>
        <translation>не содержит списка &quot;crossings&quot;</translation>
    </message>
    <message>
        <source>has a crossing name that is empty, not text or longer than %1 characters</source>
        <translation>содержит имя прохода, которое пусто, не является текстом или длиннее %1 символов</translation>
    </message>
    <message>
        <source>has more than %1 crossings</source>
        <translation>содержит больше %1 проходов</translation>
    </message>
    <message>
        <source>has &quot;%1&quot; outside %2 ... %3</source>
        <translation>содержит &quot;%1&quot; вне %2 ... %3</translation>
    </message>
    <message>
        <source>is larger than 64 KiB</source>
        <translation>больше 64 КиБ</translation>
    </message>
    <message>
        <source>is not a regular file</source>
        <translation>не является обычным файлом</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation>не читается (%1)</translation>
    </message>
    <message>
        <source>The walk-test plan was not saved: %1</source>
        <translation>План теста проходом не сохранён: %1</translation>
    </message>
    <message>
        <source>Not walked</source>
        <translation>Не пройден</translation>
    </message>
    <message>
        <source>Walking...</source>
        <translation>Проход...</translation>
    </message>
    <message>
        <source>Detected</source>
        <translation>Обнаружен</translation>
    </message>
    <message>
        <source>Marginal</source>
        <translation>На грани</translation>
    </message>
    <message>
        <source>Missed</source>
        <translation>Пропущен</translation>
    </message>
    <message>
        <source>Missed: no alarm at crossing %1.</source>
        <translation>Пропущен: нет тревоги на проходе %1.</translation>
    </message>
    <message>
        <source>Marginal: crossing %1 detected with less than %2 points of margin.</source>
        <translation>На грани: проход %1 обнаружен с запасом меньше %2 пунктов.</translation>
    </message>
    <message>
        <source>All detected with margin (at least %1 points).</source>
        <translation>Все обнаружены с запасом (не меньше %1 пунктов).</translation>
    </message>
    <message>
        <source>Incomplete: %1 of %2 crossings walked.</source>
        <translation>Не закончено: пройдено %1 из %2 проходов.</translation>
    </message>
    <message>
        <source>Crossing %1 was walked with earlier settings.</source>
        <translation>Проход %1 сделан с прежними настройками.</translation>
    </message>
    <message>
        <source>The quiet check was made with earlier settings.</source>
        <translation>Контроль тишины сделан с прежними настройками.</translation>
    </message>
    <message>
        <source>Quiet check not made.</source>
        <translation>Контроль тишины не проводился.</translation>
    </message>
    <message>
        <source>Quiet check: %1 of %2 s, alarms: %3.</source>
        <translation>Контроль тишины: %1 из %2 с, тревог: %3.</translation>
    </message>
    <message>
        <source>Quiet check passed: no alarm, %1 points below %2.</source>
        <translation>Контроль тишины пройден: тревог нет, на %1 пунктов ниже %2.</translation>
    </message>
    <message>
        <source>Quiet check marginal: no alarm, but only %1 points below %2.</source>
        <translation>Контроль тишины на грани: тревог нет, но лишь на %1 пунктов ниже %2.</translation>
    </message>
    <message>
        <source>Quiet check failed: %1 false alarm(s).</source>
        <translation>Контроль тишины не пройден: ложных тревог: %1.</translation>
    </message>
</context>
<context>
    <name>WalkTestPanel</name>
    <message>
        <source>Walk test &lt;F12&gt;</source>
        <translation>Тест проходом &lt;F12&gt;</translation>
    </message>
    <message>
        <source>#</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Crossing</source>
        <translation>Проход</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Результат</translation>
    </message>
    <message>
        <source>Alarm, s</source>
        <translation>Тревога, с</translation>
    </message>
    <message>
        <source>Peak, %</source>
        <translation>Пик, %</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Порог</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Запас</translation>
    </message>
    <message>
        <source>Where and how to cross the zone; double-click to rename</source>
        <translation>Где и как пересекать зону; двойной щелчок — переименовать</translation>
    </message>
    <message>
        <source>Detected, marginal (detected with less margin than the limit) or missed (no alarm)</source>
        <translation>Обнаружен, на грани (обнаружен с запасом меньше предела) или пропущен (нет тревоги)</translation>
    </message>
    <message>
        <source>Seconds from the start of the crossing to the alarm</source>
        <translation>Секунды от начала прохода до тревоги</translation>
    </message>
    <message>
        <source>The signal&apos;s furthest excursion, in % of the average level</source>
        <translation>Наибольшее отклонение сигнала, в % от среднего уровня</translation>
    </message>
    <message>
        <source>The threshold that fired, at its level in %</source>
        <translation>Сработавший порог и его уровень в %</translation>
    </message>
    <message>
        <source>How far the peak went past the threshold, in percentage points</source>
        <translation>Насколько пик зашёл за порог, в процентных пунктах</translation>
    </message>
    <message>
        <source>Start crossing &lt;Ctrl-T&gt;</source>
        <translation>Начать проход &lt;Ctrl-T&gt;</translation>
    </message>
    <message>
        <source>Quiet check</source>
        <translation>Контроль тишины</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Add crossing</source>
        <translation>Добавить проход</translation>
    </message>
    <message>
        <source>Remove crossing</source>
        <translation>Удалить проход</translation>
    </message>
    <message>
        <source>Time-out, s:</source>
        <translation>Тайм-аут, с:</translation>
    </message>
    <message>
        <source>Margin limit, points:</source>
        <translation>Предел запаса, пункты:</translation>
    </message>
    <message>
        <source>Quiet check, s:</source>
        <translation>Контроль тишины, с:</translation>
    </message>
    <message>
        <source>Crossing %1</source>
        <translation>Проход %1</translation>
    </message>
    <message>
        <source>A crossing or the quiet check is under way: wait for it or Stop.</source>
        <translation>Идёт проход или контроль тишины: дождитесь конца или нажмите «Стоп».</translation>
    </message>
    <message>
        <source>Walk &quot;%1&quot; now; the crossing ends at the alarm or after %2 s.</source>
        <translation>Пройдите «%1» сейчас; проход кончится при тревоге или через %2 с.</translation>
    </message>
    <message>
        <source>Keep everybody out of the zone for %1 s.</source>
        <translation>Никто не должен входить в зону %1 с.</translation>
    </message>
    <message>
        <source>Stopped: nothing was kept of it.</source>
        <translation>Остановлено: ничего не сохранено.</translation>
    </message>
    <message>
        <source>A crossing needs a name of 1 to %1 characters.</source>
        <translation>Имя прохода должно быть длиной от 1 до %1 символов.</translation>
    </message>
    <message>
        <source>Walked with the settings before the last change</source>
        <translation>Пройден с настройками до последнего изменения</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="en">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Signal level bar</source>
        <translation>Шкала рівня сигналу</translation>
    </message>
    <message>
        <source>The signal level and its maximum while the units are aligned</source>
        <translation>Рівень сигналу та його максимум під час юстування блоків</translation>
    </message>
    <message>
        <source>Reset maximum</source>
        <translation>Скинути максимум</translation>
    </message>
    <message>
        <source>Key F8</source>
        <translation>Клавіша F8</translation>
    </message>
    <message>
        <source>Zone length, m</source>
        <translation>Довжина зони, м</translation>
    </message>
    <message>
        <source>Setup method</source>
        <translation>Спосіб налаштування</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Чутливість</translation>
    </message>
    <message>
        <source>Threshold PL</source>
        <translation>Поріг PL</translation>
    </message>
    <message>
        <source>Threshold LL</source>
        <translation>Поріг LL</translation>
    </message>
    <message>
        <source>Threshold HL</source>
        <translation>Поріг HL</translation>
    </message>
    <message>
        <source>Minimum speed, m/s</source>
        <translation>Мінімальна швидкість, м/с</translation>
    </message>
    <message>
        <source>Maximum speed, m/s</source>
        <translation>Максимальна швидкість, м/с</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адреса</translation>
    </message>
    <message>
        <source>Unit ID</source>
        <translation>Літера</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Застосувати</translation>
    </message>
    <message>
        <source>Key F5: sends the settings to the detector</source>
        <translation>Клавіша F5: надсилає налаштування у сповіщувач</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Back to the settings the detector reports</source>
        <translation>Повернути налаштування, які повідомляє сповіщувач</translation>
    </message>
    <message>
        <source>Save alarm count</source>
        <translation>Зберігати лічбу тривог</translation>
    </message>
    <message>
        <source>Key F6</source>
        <translation>Клавіша F6</translation>
    </message>
    <message>
        <source>Reset alarm count</source>
        <translation>Скинути лічбу тривог</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Протокол</translation>
    </message>
    <message>
        <source>Key Ctrl+E: saves the walk test as a commissioning record</source>
        <translation>Клавіша Ctrl+E: зберігає тест проходом як протокол введення в експлуатацію</translation>
    </message>
    <message>
        <source>Save profile</source>
        <translation>Зберегти профіль</translation>
    </message>
    <message>
        <source>Key Ctrl+Shift+S</source>
        <translation>Клавіша Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>Load profile</source>
        <translation>Завантажити профіль</translation>
    </message>
    <message>
        <source>Key Ctrl+O</source>
        <translation>Клавіша Ctrl+O</translation>
    </message>
    <message>
        <source>Oscillogram</source>
        <translation>Осцилограма</translation>
    </message>
    <message>
        <source>The signal with its thresholds and alarms</source>
        <translation>Сигнал із порогами та тривогами</translation>
    </message>
    <message>
        <source>Raise max Y</source>
        <translation>Збільшити макс. Y</translation>
    </message>
    <message>
        <source>Key Ctrl+A</source>
        <translation>Клавіша Ctrl+A</translation>
    </message>
    <message>
        <source>Lower max Y</source>
        <translation>Зменшити макс. Y</translation>
    </message>
    <message>
        <source>Key Ctrl+S</source>
        <translation>Клавіша Ctrl+S</translation>
    </message>
    <message>
        <source>Longer time window</source>
        <translation>Довше вікно часу</translation>
    </message>
    <message>
        <source>Key Ctrl+Q</source>
        <translation>Клавіша Ctrl+Q</translation>
    </message>
    <message>
        <source>Shorter time window</source>
        <translation>Коротше вікно часу</translation>
    </message>
    <message>
        <source>Key Ctrl+W</source>
        <translation>Клавіша Ctrl+W</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Показувати</translation>
    </message>
    <message>
        <source>Key F7 steps through the display modes</source>
        <translation>Клавіша F7 перемикає режими показу</translation>
    </message>
    <message>
        <source>Show until alarm</source>
        <translation>Показувати до тривоги</translation>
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
        <translation>Клавіша Ctrl+Z</translation>
    </message>
    <message>
        <source>Walk test crossings</source>
        <translation>Проходи тесту проходом</translation>
    </message>
    <message>
        <source>One row per crossing: where, the result, the alarm time, the peak, the threshold and the margin</source>
        <translation>Один рядок на прохід: де, результат, час до тривоги, пік, поріг і запас</translation>
    </message>
    <message>
        <source>Start crossing</source>
        <translation>Почати прохід</translation>
    </message>
    <message>
        <source>Key Ctrl+T</source>
        <translation>Клавіша Ctrl+T</translation>
    </message>
    <message>
        <source>Time-out, s</source>
        <translation>Тайм-аут, с</translation>
    </message>
    <message>
        <source>Margin limit, points</source>
        <translation>Межа запасу, пункти</translation>
    </message>
    <message>
        <source>Quiet check, s</source>
        <translation>Контроль тиші, с</translation>
    </message>
    <message>
        <source>Threshold to sensitivity table</source>
        <translation>Таблиця поріг – чутливість</translation>
    </message>
    <message>
        <source>Threshold to zone length table</source>
        <translation>Таблиця поріг – довжина зони</translation>
    </message>
    <message>
        <source>New Kdc factor</source>
        <translation>Новий коефіцієнт Kdc</translation>
    </message>
    <message>
        <source>Existing Kdc factor</source>
        <translation>Поточний коефіцієнт Kdc</translation>
    </message>
    <message>
        <source>New Urd factor</source>
        <translation>Новий коефіцієнт Urd</translation>
    </message>
    <message>
        <source>Existing Urd factor</source>
        <translation>Поточний коефіцієнт Urd</translation>
    </message>
    <message>
        <source>Signal fluctuations over 10% to be filtered</source>
        <translation>Фільтрувати коливання сигналу понад 10%</translation>
    </message>
    <message>
        <source>Signal scaling to counts per second</source>
        <translation>Масштаб сигналу у відліках за секунду</translation>
    </message>
    <message>
        <source>Key F5</source>
        <translation>Клавіша F5</translation>
    </message>
    <message>
        <source>Access code</source>
        <translation>Код доступу</translation>
    </message>
    <message>
        <source>Settings the profile changes</source>
        <translation>Налаштування, які змінює профіль</translation>
    </message>
    <message>
        <source>One row per setting: the detector&apos;s value and the profile&apos;s</source>
        <translation>Один рядок на налаштування: значення сповіщувача і значення профілю</translation>
    </message>
</context>
<context>
    <name>AppTitle</name>
    <message>
        <source>Microwave intrusion - detector programming software</source>
        <translation>Радіохвильові сповіщувачі – програма налаштування</translation>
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
        <translation>Скинути максимум &lt;F8&gt;</translation>
    </message>
</context>
<context>
    <name>DetectorProfile</name>
    <message>
        <source>must be a whole number from 0 to %1</source>
        <translation>має бути цілим числом від 0 до %1</translation>
    </message>
    <message>
        <source>%1 is out of range 0 to %2</source>
        <translation>%1 поза діапазоном від 0 до %2</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>відсутнє</translation>
    </message>
    <message>
        <source>must be a text in double quotes</source>
        <translation>має бути текстом у подвійних лапках</translation>
    </message>
    <message>
        <source>%1 is out of range %2 to %3</source>
        <translation>%1 поза діапазоном від %2 до %3</translation>
    </message>
    <message>
        <source>%1 is out of range %2 to %3 for cs %4</source>
        <translation>%1 поза діапазоном від %2 до %3 для cs %4</translation>
    </message>
    <message>
        <source>1 (Special 2-HL) needs reg 1 and cs 1</source>
        <translation>1 (Спеціальний 2-HL) потребує reg 1 і cs 1</translation>
    </message>
    <message>
        <source>%1 is out of range %2 to %3 for a %4 detector</source>
        <translation>%1 поза діапазоном від %2 до %3 для сповіщувача %4</translation>
    </message>
    <message>
        <source>Profile &quot;%1&quot; %2.</source>
        <translation>Профіль «%1» %2.</translation>
    </message>
    <message>
        <source>Profile &quot;%1&quot;, field &quot;%2&quot;: %3.</source>
        <translation>Профіль «%1», поле «%2»: %3.</translation>
    </message>
    <message>
        <source>is larger than 64 KiB, so it is not a profile</source>
        <translation>більший за 64 КіБ, отже, це не профіль</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>порожній</translation>
    </message>
    <message>
        <source>is not a readable profile (%1 at byte %2; truncated or edited?)</source>
        <translation>не читається як профіль (%1 у байті %2; обрізаний чи змінений вручну?)</translation>
    </message>
    <message>
        <source>is not a profile (no object)</source>
        <translation>не є профілем (немає обʼєкта)</translation>
    </message>
    <message>
        <source>not a profile field</source>
        <translation>не є полем профілю</translation>
    </message>
    <message>
        <source>must be &quot;%1&quot;</source>
        <translation>має бути «%1»</translation>
    </message>
    <message>
        <source>must be %1 (the file is from another program version)</source>
        <translation>має бути %1 (файл від іншої версії програми)</translation>
    </message>
    <message>
        <source>must be a date and time like 2025-03-14T09:26:53</source>
        <translation>має бути датою і часом на зразок 2025-03-14T09:26:53</translation>
    </message>
    <message>
        <source>must be a group in { }</source>
        <translation>має бути групою в { }</translation>
    </message>
    <message>
        <source>not a field of &quot;%1&quot;</source>
        <translation>не є полем «%1»</translation>
    </message>
    <message>
        <source>cannot be opened (%1)</source>
        <translation>не відкривається (%1)</translation>
    </message>
    <message>
        <source>is not a regular file</source>
        <translation>не є звичайним файлом</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation>не читається (%1)</translation>
    </message>
    <message>
        <source>Unable to write to %1
%2</source>
        <translation>Не вдається записати в %1
%2</translation>
    </message>
    <message>
        <source>This profile is for a %1 detector; this detector is a %2. Profiles are copied only between detectors of the same model.</source>
        <translation>Цей профіль для сповіщувача %1; цей сповіщувач – %2. Профілі переносяться лише між сповіщувачами однієї моделі.</translation>
    </message>
    <message>
        <source>The profile was saved from firmware %1; this detector has firmware %2.</source>
        <translation>Профіль збережено зі сповіщувача з прошивкою %1; у цього сповіщувача прошивка %2.</translation>
    </message>
    <message>
        <source>The profile was saved from a detector with the other command form (cs %1; this detector has cs %2).</source>
        <translation>Профіль збережено зі сповіщувача з іншою формою команд (cs %1; у цього сповіщувача cs %2).</translation>
    </message>
    <message>
        <source>This detector offers only the sensitivity codes 0 to 18 and no &quot;Special 2-HL&quot; setup method.</source>
        <translation>Цей сповіщувач має лише коди чутливості від 0 до 18 і не має способу налаштування «Спеціальний 2-HL».</translation>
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
        <translation>Код порогу PL</translation>
    </message>
    <message>
        <source>PL/LL control (Special 2)</source>
        <translation>Керування PL/LL (Спеціальний 2)</translation>
    </message>
    <message>
        <source>LL threshold code</source>
        <translation>Код порогу LL</translation>
    </message>
    <message>
        <source>HL threshold code</source>
        <translation>Код порогу HL</translation>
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
        <translation>Код довжини зони</translation>
    </message>
    <message>
        <source>Setup method code</source>
        <translation>Код способу налаштування</translation>
    </message>
    <message>
        <source>Bus address</source>
        <translation>Адреса на шині</translation>
    </message>
    <message>
        <source>Unit ID</source>
        <translation>Літера</translation>
    </message>
</context>
<context>
    <name>FactoryTables</name>
    <message>
        <source>Sens</source>
        <translation>Чутл.</translation>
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
        <translation>Рівень сигналу як індикатор</translation>
    </message>
    <message>
        <source>Signal level NOT like indicator </source>
        <translation>Рівень сигналу НЕ як індикатор</translation>
    </message>
    <message>
        <source>Indicator only</source>
        <translation>Лише індикатор</translation>
    </message>
    <message>
        <source>Signal only</source>
        <translation>Лише сигнал</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>Unable to write to %1
%2: %3</source>
        <translation>Не вдається записати в %1
%2: %3</translation>
    </message>
</context>
<context>
    <name>LanguageBox</name>
    <message>
        <source>Language:</source>
        <translation>Мова:</translation>
    </message>
    <message>
        <source>The choice was not saved: %1</source>
        <translation>Вибір не збережено: %1</translation>
    </message>
    <message>
        <source>The window speaks %1 from the next start.</source>
        <translation>Вікно перейде на %1 під час наступного запуску.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Мова</translation>
    </message>
    <message>
        <source>The language of the window, from the next start</source>
        <translation>Мова вікна, з наступного запуску</translation>
    </message>
</context>
<context>
    <name>LogoView</name>
    <message>
        <source>microwave perimeter detector setup</source>
        <translation>налаштування радіохвильових сповіщувачів периметра</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Select detector connection port ...</source>
        <translation>Виберіть порт підключення сповіщувача ...</translation>
    </message>
    <message>
        <source>Waiting for detector ...</source>
        <translation>Очікування сповіщувача ...</translation>
    </message>
    <message>
        <source>Cannot open selected COM port !!!</source>
        <translation>Не вдається відкрити вибраний COM-порт !!!</translation>
    </message>
    <message>
        <source>Select &apos;Calibration&apos; or &apos;Settings&apos; mode.</source>
        <translation>Виберіть режим «Юстування» або «Налаштування».</translation>
    </message>
    <message>
        <source>Adjust the detectors in horizontal and vertical axis. Then select &apos;Setup&apos; mode.</source>
        <translation>Відʼюстуйте сповіщувачі по горизонталі й вертикалі. Потім виберіть режим «Налаштування».</translation>
    </message>
    <message>
        <source>No signal! Return the detector to previous position.</source>
        <translation>Немає сигналу! Поверніть сповіщувач у попереднє положення.</translation>
    </message>
    <message>
        <source>Warning: Signal level exceeds acceptable value!</source>
        <translation>Увага: рівень сигналу перевищує допустимий!</translation>
    </message>
    <message>
        <source>Warning: Low power level!</source>
        <translation>Увага: низька напруга живлення!</translation>
    </message>
    <message>
        <source>Warning: Too low signal level!</source>
        <translation>Увага: надто низький рівень сигналу!</translation>
    </message>
    <message>
        <source>Set detection zone length. Walk test the perimeter. Check for alarms. Switch to manual setup mode, if necessary.</source>
        <translation>Задайте довжину зони виявлення. Проведіть тест проходом по периметру. Перевірте тривоги. За потреби перейдіть у ручний режим налаштування.</translation>
    </message>
    <message>
        <source>Walk test the perimeter. Check for alarms. Change threshold values, if necessary.</source>
        <translation>Проведіть тест проходом по периметру. Перевірте тривоги. За потреби змініть пороги.</translation>
    </message>
    <message>
        <source>Аttention! Alarm!</source>
        <translation>Увага! Тривога!</translation>
    </message>
</context>
<context>
    <name>NetLine</name>
    <message>
        <source>it starts with neither tcp:// nor rfc2217://</source>
        <translation>він не починається ні з tcp://, ні з rfc2217://</translation>
    </message>
    <message>
        <source>the IPv6 address has no closing ]</source>
        <translation>в адреси IPv6 немає закривальної ]</translation>
    </message>
    <message>
        <source>the host is missing</source>
        <translation>не вказано хост</translation>
    </message>
    <message>
        <source>the host &quot;%1&quot; is no name or address</source>
        <translation>хост «%1» – не імʼя і не адреса</translation>
    </message>
    <message>
        <source>the TCP port is missing (HOST:PORT)</source>
        <translation>не вказано TCP-порт (HOST:PORT)</translation>
    </message>
    <message>
        <source>the TCP port &quot;%1&quot; is not a number from 1 to 65535</source>
        <translation>TCP-порт «%1» – не число від 1 до 65535</translation>
    </message>
    <message>
        <source>no answer within %1 s</source>
        <translation>немає відповіді протягом %1 с</translation>
    </message>
    <message>
        <source>no answer from the name service</source>
        <translation>немає відповіді від служби імен</translation>
    </message>
    <message>
        <source>the name service is unavailable</source>
        <translation>служба імен недоступна</translation>
    </message>
    <message>
        <source>the server closed the connection</source>
        <translation>сервер закрив зʼєднання</translation>
    </message>
    <message>
        <source>network ports are not supported on this system</source>
        <translation>мережеві порти в цій системі не підтримуються</translation>
    </message>
</context>
<context>
    <name>OscillogramControls</name>
    <message>
        <source>Oscillogram</source>
        <translation>Осцилограма</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Показувати</translation>
    </message>
    <message>
        <source>Show until alarm</source>
        <translation>Показувати до тривоги</translation>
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
        <translation>Таблиця відповідності поріг (%) – чутливість (%)</translation>
    </message>
    <message>
        <source>Threshold (counts)- zone length (m) correspondence table</source>
        <translation>Таблиця відповідності поріг (відліки) – довжина зони (м)</translation>
    </message>
    <message>
        <source>Factors</source>
        <translation>Коефіцієнти</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Нові</translation>
    </message>
    <message>
        <source>Existing</source>
        <translation>Поточні</translation>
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
        <translation>Додатково</translation>
    </message>
    <message>
        <source>Signal fluctuations &gt;10% to be filtered:</source>
        <translation>Фільтрувати коливання сигналу &gt;10 %:</translation>
    </message>
    <message>
        <source>Signal scaling to counts/sec:</source>
        <translation>Масштаб сигналу у відліках/с:</translation>
    </message>
    <message>
        <source>Apply &lt;F5&gt;</source>
        <translation>Застосувати &lt;F5&gt;</translation>
    </message>
    <message>
        <source>Apply device settings</source>
        <translation>Застосувати налаштування сповіщувача</translation>
    </message>
    <message>
        <source>Display threshold excess by</source>
        <translation>Показувати перевищення порогу за</translation>
    </message>
</context>
<context>
    <name>PortController</name>
    <message>
        <source>&quot;%1&quot; is no port of the list. A device server&apos;s port is typed as tcp://HOST:PORT or rfc2217://HOST:PORT.</source>
        <translation>«%1» — не порт зі списку. Порт сервера послідовних портів вводиться як tcp://HOST:PORT або rfc2217://HOST:PORT.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no network port: %2</source>
        <translation>«%1» — не мережевий порт: %2</translation>
    </message>
</context>
<context>
    <name>PortFailure</name>
    <message>
        <source>No port selected: no serial port was found.</source>
        <translation>Порт не вибрано: послідовний порт не знайдено.</translation>
    </message>
    <message>
        <source>%1 does not exist. Is the adapter plugged in?</source>
        <translation>%1 не існує. Адаптер підключено?</translation>
    </message>
    <message>
        <source>%1 is not a serial port, so it was not opened.</source>
        <translation>%1 – не послідовний порт, тому його не відкрито.</translation>
    </message>
    <message>
        <source>No permission to open %1.</source>
        <translation>Немає прав на відкриття %1.</translation>
    </message>
    <message>
        <source>No permission to open %1. Add your user to the group &apos;%2&apos; (sudo usermod -aG %2 $USER), then log out and back in.</source>
        <translation>Немає прав на відкриття %1. Додайте користувача до групи «%2» (sudo usermod -aG %2 $USER), потім вийдіть із системи й увійдіть знову.</translation>
    </message>
    <message>
        <source>%1 is in use by another program%2. Close that program, or choose another port.</source>
        <translation>%1 зайнятий іншою програмою%2. Закрийте ту програму або виберіть інший порт.</translation>
    </message>
    <message>
        <source>The port name %1 contains a line break, so it could not be remembered; it was not opened. Rename the link, or choose another port.</source>
        <translation>Назва порту %1 містить розрив рядка, тому її не можна запамʼятати; порт не відкрито. Перейменуйте посилання або виберіть інший порт.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: its device path %2 is too long to be locked (a lock file name has at most %3 bytes). Create the device under a shorter path.</source>
        <translation>%1 не відкривається: шлях пристрою %2 задовгий для блокування (назва файлу блокування – не більше %3 байт). Створіть пристрій за коротшим шляхом.</translation>
    </message>
    <message>
        <source>%1 went away while it was open (adapter unplugged?). It is opened again when it is back.</source>
        <translation>%1 зник під час роботи (адаптер відключено?). Його буде відкрито знову, коли він зʼявиться.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2. Write a network port as tcp://HOST:PORT or rfc2217://HOST:PORT.</source>
        <translation>%1 не відкривається: %2. Мережевий порт записується як tcp://HOST:PORT або rfc2217://HOST:PORT.</translation>
    </message>
    <message>
        <source>The host of %1 was not found (%2). Check the name, or give the device server&apos;s IP address.</source>
        <translation>Хост %1 не знайдено (%2). Перевірте імʼя або вкажіть IP-адресу сервера портів.</translation>
    </message>
    <message>
        <source>Cannot connect to %1 (%2). Is the device server on, reachable, and its port set to TCP server mode? It is tried again every 1.2 s.</source>
        <translation>Немає звʼязку з %1 (%2). Сервер портів увімкнено, він доступний, а його порт у режимі TCP-сервера? Повторна спроба кожні 1,2 с.</translation>
    </message>
    <message>
        <source>The connection to %1 ended (%2). It is opened again when the device server is back.</source>
        <translation>Зʼєднання з %1 перервано (%2). Його буде відкрито знову, коли сервер портів зʼявиться.</translation>
    </message>
    <message>
        <source>Cannot open %1.</source>
        <translation>Не вдається відкрити %1.</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Не вдається відкрити %1: %2</translation>
    </message>
    <message>
        <source>process %1 holds the lock file %2</source>
        <translation>процес %1 утримує файл блокування %2</translation>
    </message>
    <message>
        <source>it is open in exclusive mode</source>
        <translation>його відкрито в монопольному режимі</translation>
    </message>
</context>
<context>
    <name>PortList</name>
    <message>
        <source>Description</source>
        <translation>Опис</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Виробник</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Серійний номер</translation>
    </message>
</context>
<context>
    <name>ProfileActions</name>
    <message>
        <source>Profile saved: %1</source>
        <translation>Профіль збережено: %1</translation>
    </message>
</context>
<context>
    <name>ProfileConfirmation</name>
    <message>
        <source>the Settings page was left</source>
        <translation>сторінку «Налаштування» залишено</translation>
    </message>
    <message>
        <source>the link to the detector was lost</source>
        <translation>звʼязок зі сповіщувачем втрачено</translation>
    </message>
    <message>
        <source>another Apply replaced the commands</source>
        <translation>інше «Застосувати» замінило команди</translation>
    </message>
    <message>
        <source>%1 of %2 confirmed</source>
        <translation>підтверджено %1 з %2</translation>
    </message>
    <message>
        <source>Waiting for the detector: %1</source>
        <translation>Очікування сповіщувача: %1</translation>
    </message>
    <message>
        <source>Profile loaded: %1</source>
        <translation>Профіль завантажено: %1</translation>
    </message>
    <message>
        <source>Not confirmed after %1 cycles: %2 (%3)</source>
        <translation>Не підтверджено (циклів: %1): %2 (%3)</translation>
    </message>
    <message>
        <source>no field differs any more</source>
        <translation>жодне поле більше не відрізняється</translation>
    </message>
    <message>
        <source>Profile load cancelled (%1): %2</source>
        <translation>Завантаження профілю перервано (%1): %2</translation>
    </message>
    <message>
        <source>No detector answers: nothing was sent.</source>
        <translation>Сповіщувач не відповідає: нічого не надіслано.</translation>
    </message>
    <message>
        <source>%1 Nothing was sent.</source>
        <translation>%1 Нічого не надіслано.</translation>
    </message>
    <message>
        <source>The detector already has the profile&apos;s settings: nothing was sent.</source>
        <translation>Сповіщувач уже має налаштування профілю: нічого не надіслано.</translation>
    </message>
</context>
<context>
    <name>ProfileDialog</name>
    <message>
        <source>Load profile</source>
        <translation>Завантаження профілю</translation>
    </message>
    <message>
        <source>%1
Saved %2 by version %3 from a &quot;%4&quot; detector.</source>
        <translation>%1
Збережено %2 версією %3 зі сповіщувача «%4».</translation>
    </message>
    <message>
        <source>
Comment: %1</source>
        <translation>
Коментар: %1</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Параметр</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Поточне</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Профіль</translation>
    </message>
    <message>
        <source>Adjacent detectors use different letters, and bus units need unique addresses.</source>
        <translation>Сусідні сповіщувачі працюють на різних літерах, а пристроям на шині потрібні різні адреси.</translation>
    </message>
    <message>
        <source>Send to detector</source>
        <translation>Надіслати у сповіщувач</translation>
    </message>
    <message>
        <source>No detector answers.</source>
        <translation>Сповіщувач не відповідає.</translation>
    </message>
    <message>
        <source>The detector already has the profile&apos;s settings.</source>
        <translation>Сповіщувач уже має налаштування профілю.</translation>
    </message>
    <message>
        <source>%1 stays %2 (profile: %3)</source>
        <translation>%1 лишається %2 (у профілі: %3)</translation>
    </message>
    <message>
        <source>also address and letter</source>
        <translation>також адресу й літеру</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Detector profiles (%1);;All files (*)</source>
        <translation>Профілі сповіщувачів (%1);;Усі файли (*)</translation>
    </message>
    <message>
        <source>Save profile</source>
        <translation>Збереження профілю</translation>
    </message>
    <message>
        <source>No detector answers: nothing to save.</source>
        <translation>Сповіщувач не відповідає: нема чого зберігати.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 уже існує.
Замінити його?</translation>
    </message>
    <message>
        <source>Comment (site, zone, anything worth keeping):</source>
        <translation>Коментар (обʼєкт, зона, усе, що варто запамʼятати):</translation>
    </message>
    <message>
        <source>No detector answers: nothing saved.</source>
        <translation>Сповіщувач не відповідає: нічого не збережено.</translation>
    </message>
    <message>
        <source>Load profile</source>
        <translation>Завантаження профілю</translation>
    </message>
    <message>
        <source> Nothing was sent.</source>
        <translation> Нічого не надіслано.</translation>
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
        <translation>Ручний</translation>
    </message>
    <message>
        <source>Special 1-PL,LL,HL</source>
        <translation>Спеціальний 1-PL,LL,HL</translation>
    </message>
    <message>
        <source>Special 2-HL</source>
        <translation>Спеціальний 2-HL</translation>
    </message>
    <message>
        <source>Thresholds</source>
        <translation>Пороги</translation>
    </message>
    <message>
        <source>Zone length, m:</source>
        <translation>Довжина зони, м:</translation>
    </message>
    <message>
        <source>Setup method:</source>
        <translation>Спосіб налаштування:</translation>
    </message>
    <message>
        <source>Sensitivity:</source>
        <translation>Чутливість:</translation>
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
        <translation>Адреса:</translation>
    </message>
    <message>
        <source>Unit ID:</source>
        <translation>Літера:</translation>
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
        <translation>Застосувати &lt;F5&gt;</translation>
    </message>
    <message>
        <source>Cancel &lt;Esc&gt;</source>
        <translation>Скасувати &lt;Esc&gt;</translation>
    </message>
    <message>
        <source>Alarms  </source>
        <translation>Тривоги  </translation>
    </message>
    <message>
        <source>Save &lt;F6&gt;</source>
        <translation>Зберігати &lt;F6&gt;</translation>
    </message>
    <message>
        <source>Reset &lt;F8&gt;</source>
        <translation>Скинути &lt;F8&gt;</translation>
    </message>
    <message>
        <source>Record &lt;Ctrl-E&gt;</source>
        <translation>Протокол &lt;Ctrl-E&gt;</translation>
    </message>
    <message>
        <source>Save profile &lt;Ctrl-Shift-S&gt;</source>
        <translation>Зберегти профіль &lt;Ctrl-Shift-S&gt;</translation>
    </message>
    <message>
        <source>Load profile &lt;Ctrl-O&gt;</source>
        <translation>Завантажити профіль &lt;Ctrl-O&gt;</translation>
    </message>
</context>
<context>
    <name>RecordActions</name>
    <message>
        <source>Still writing the last record</source>
        <translation>Попередній протокол ще записується</translation>
    </message>
    <message>
        <source>Writing the record...</source>
        <translation>Запис протоколу...</translation>
    </message>
    <message>
        <source>Record saved: %1</source>
        <translation>Протокол збережено: %1</translation>
    </message>
    <message>
        <source>Last record: %1</source>
        <translation>Останній протокол: %1</translation>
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
        <translation>Версія прошивки</translation>
    </message>
    <message>
        <source>Output type</source>
        <translation>Тип виходу</translation>
    </message>
    <message>
        <source>Unit ID (frequency letter)</source>
        <translation>Літера (частотна літера)</translation>
    </message>
    <message>
        <source>Bus address</source>
        <translation>Адреса на шині</translation>
    </message>
    <message>
        <source>none (not on a bus)</source>
        <translation>немає (не на шині)</translation>
    </message>
    <message>
        <source>Zone length</source>
        <translation>Довжина зони</translation>
    </message>
    <message>
        <source>Setup method</source>
        <translation>Спосіб налаштування</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Чутливість</translation>
    </message>
    <message>
        <source>PL threshold</source>
        <translation>Поріг PL</translation>
    </message>
    <message>
        <source>LL threshold</source>
        <translation>Поріг LL</translation>
    </message>
    <message>
        <source>HL threshold</source>
        <translation>Поріг HL</translation>
    </message>
    <message>
        <source>Speed range</source>
        <translation>Діапазон швидкостей</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Стан</translation>
    </message>
    <message>
        <source>Supply voltage</source>
        <translation>Напруга живлення</translation>
    </message>
    <message>
        <source>Signal level</source>
        <translation>Рівень сигналу</translation>
    </message>
    <message>
        <source>Alarms counted</source>
        <translation>Налічено тривог</translation>
    </message>
    <message>
        <source>Alarm counting</source>
        <translation>Лічба тривог</translation>
    </message>
    <message>
        <source>on</source>
        <translation>увімк.</translation>
    </message>
    <message>
        <source>off</source>
        <translation>вимк.</translation>
    </message>
    <message>
        <source>Walk-test verdict</source>
        <translation>Підсумок тесту проходом</translation>
    </message>
    <message>
        <source>Crossing</source>
        <translation>Прохід</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Результат</translation>
    </message>
    <message>
        <source>To alarm, s</source>
        <translation>До тривоги, с</translation>
    </message>
    <message>
        <source>Peak, %</source>
        <translation>Пік, %</translation>
    </message>
    <message>
        <source>Threshold, %</source>
        <translation>Поріг, %</translation>
    </message>
    <message>
        <source>Margin, points</source>
        <translation>Запас, пункти</translation>
    </message>
    <message>
        <source>Quiet check: %1 s, %2 alarm(s), nearest threshold %3 at %4 points (signal %5 %).</source>
        <translation>Контроль тиші: %1 с, тривог: %2, найближчий поріг %3 на %4 пунктах (сигнал %5 %).</translation>
    </message>
    <message>
        <source>* walked with earlier settings than those in force (a setting was applied or a profile loaded after it).</source>
        <translation>* пройдено з попередніми налаштуваннями, а не з чинними (після проходу застосовано налаштування або завантажено профіль).</translation>
    </message>
    <message>
        <source>Margin limit %1 points; time-out %2 s.</source>
        <translation>Межа запасу %1 пунктів; тайм-аут %2 с.</translation>
    </message>
    <message>
        <source>Walk test</source>
        <translation>Тест проходом</translation>
    </message>
    <message>
        <source>Settings in force</source>
        <translation>Чинні налаштування</translation>
    </message>
    <message>
        <source>Commissioning record</source>
        <translation>Протокол введення в експлуатацію</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Дата й час</translation>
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
        <translation>Сповіщувач</translation>
    </message>
    <message>
        <source>Settings as reported</source>
        <translation>Налаштування за даними сповіщувача</translation>
    </message>
    <message>
        <source>Readings</source>
        <translation>Показники</translation>
    </message>
    <message>
        <source>Oscillogram window as shown</source>
        <translation>Вікно осцилограми, як на екрані</translation>
    </message>
    <message>
        <source>Site:</source>
        <translation>Обʼєкт:</translation>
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
        <translation>Підпис:</translation>
    </message>
    <message>
        <source>%1 %  (code %2)</source>
        <translation>%1 %  (код %2)</translation>
    </message>
    <message>
        <source>The record was not saved: %1</source>
        <translation>Протокол не збережено: %1</translation>
    </message>
    <message>
        <source>cannot create the folder %1.
%2</source>
        <translation>не вдається створити теку %1.
%2</translation>
    </message>
    <message>
        <source>cannot write in %1: %2.</source>
        <translation>не вдається записати в %1: %2.</translation>
    </message>
    <message>
        <source>%1 could not be made: %2.</source>
        <translation>не вдалося створити %1: %2.</translation>
    </message>
    <message>
        <source>cannot write %1: %2.</source>
        <translation>не вдається записати %1: %2.</translation>
    </message>
    <message>
        <source>cannot rename %1 to %2: %3.</source>
        <translation>не вдається перейменувати %1 на %2: %3.</translation>
    </message>
    <message>
        <source>too many records named %1.</source>
        <translation>забагато протоколів з назвою %1.</translation>
    </message>
    <message>
        <source>Commissioning record %1</source>
        <translation>Протокол введення в експлуатацію %1</translation>
    </message>
    <message>
        <source>window %1, signal in % of the average level; marks PL (green), LL (blue), HL (red); alarm bars (red)</source>
        <translation>вікно %1, сигнал у % від середнього рівня; мітки PL (зелена), LL (синя), HL (червона); стовпчики тривог (червоні)</translation>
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
        <translation>текст в UTF-16, а не 8-бітний (збережіть його як 8-бітний текст або видаліть)</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Не звичайний файл</translation>
    </message>
</context>
<context>
    <name>StatusPanel</name>
    <message>
        <source>Parameters</source>
        <translation>Параметри</translation>
    </message>
    <message>
        <source>Detector:</source>
        <translation>Сповіщувач:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Версія:</translation>
    </message>
    <message>
        <source>Output type:</source>
        <translation>Тип виходу:</translation>
    </message>
    <message>
        <source>Unit ID:</source>
        <translation>Літера:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Адреса:</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Режим:</translation>
    </message>
    <message>
        <source>Zone length:</source>
        <translation>Довж. зони:</translation>
    </message>
    <message>
        <source>Setup method:</source>
        <translation>Спосіб:</translation>
    </message>
    <message>
        <source>Sensitivity:</source>
        <translation>Чутливість:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Швидкість:</translation>
    </message>
    <message>
        <source>Signal level:</source>
        <translation>Сигнал:</translation>
    </message>
    <message>
        <source>Power:</source>
        <translation>Живлення:</translation>
    </message>
    <message>
        <source>Connection &lt;F4&gt;</source>
        <translation>Підключення &lt;F4&gt;</translation>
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
        <translation>Тривога</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Юстування</translation>
    </message>
    <message>
        <source>Malfunction</source>
        <translation>Несправність</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ручний</translation>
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
        <translation>Радіо</translation>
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
        <translation>Про програму &lt;F1&gt;</translation>
    </message>
    <message>
        <source>Calibration &lt;F2&gt;</source>
        <translation>Юстування &lt;F2&gt;</translation>
    </message>
    <message>
        <source>Settings &lt;F3&gt;</source>
        <translation>Налаштування &lt;F3&gt;</translation>
    </message>
    <message>
        <source>Properties &lt;F9&gt;</source>
        <translation>Властивості &lt;F9&gt;</translation>
    </message>
    <message>
        <source>Connection port</source>
        <translation>Порт підключення</translation>
    </message>
    <message>
        <source>The serial port the detector is connected to; F4 opens the list</source>
        <translation>Послідовний порт, до якого підключено сповіщувач; F4 відкриває список</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Сторінки</translation>
    </message>
    <message>
        <source>F1 About, F2 Calibration, F3 Settings; Ctrl+D switches the outdoor palette</source>
        <translation>F1 Про програму, F2 Юстування, F3 Налаштування; Ctrl+D перемикає вуличну палітру</translation>
    </message>
</context>
<context>
    <name>TfrmPassword</name>
    <message>
        <source>Enter password</source>
        <translation>Введіть пароль</translation>
    </message>
    <message>
        <source>Enter password to access additional settings</source>
        <translation>Введіть пароль для доступу до додаткових налаштувань</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Перевірити</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>Wrong password!!!</source>
        <translation>Неправильний пароль!!!</translation>
    </message>
    <message>
        <source>%1 : Developer access</source>
        <translation>%1 : Доступ розробника</translation>
    </message>
</context>
<context>
    <name>WalkTest</name>
    <message>
        <source>The walk-test plan %1 %2; the default plan is used until you change it.</source>
        <translation>План тесту проходом %1 %2; доки ви його не зміните, діє план за замовчуванням.</translation>
    </message>
    <message>
        <source>Middle, upright</source>
        <translation>Середина, на повний зріст</translation>
    </message>
    <message>
        <source>Middle, crawling</source>
        <translation>Середина, повзком</translation>
    </message>
    <message>
        <source>Near the transmitter, upright</source>
        <translation>Біля передавача, на повний зріст</translation>
    </message>
    <message>
        <source>Near the transmitter, crawling</source>
        <translation>Біля передавача, повзком</translation>
    </message>
    <message>
        <source>Near the receiver, upright</source>
        <translation>Біля приймача, на повний зріст</translation>
    </message>
    <message>
        <source>Near the receiver, crawling</source>
        <translation>Біля приймача, повзком</translation>
    </message>
    <message>
        <source>is not a JSON object</source>
        <translation>не є обʼєктом JSON</translation>
    </message>
    <message>
        <source>has no list &quot;crossings&quot;</source>
        <translation>не містить списку &quot;crossings&quot;</translation>
    </message>
    <message>
        <source>has a crossing name that is empty, not text or longer than %1 characters</source>
        <translation>містить назву проходу, яка порожня, не є текстом або довша за %1 символів</translation>
    </message>
    <message>
        <source>has more than %1 crossings</source>
        <translation>містить понад %1 проходів</translation>
    </message>
    <message>
        <source>has &quot;%1&quot; outside %2 ... %3</source>
        <translation>містить &quot;%1&quot; поза %2 ... %3</translation>
    </message>
    <message>
        <source>is larger than 64 KiB</source>
        <translation>більший за 64 КіБ</translation>
    </message>
    <message>
        <source>is not a regular file</source>
        <translation>не є звичайним файлом</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation>не читається (%1)</translation>
    </message>
    <message>
        <source>The walk-test plan was not saved: %1</source>
        <translation>План тесту проходом не збережено: %1</translation>
    </message>
    <message>
        <source>Not walked</source>
        <translation>Не пройдено</translation>
    </message>
    <message>
        <source>Walking...</source>
        <translation>Прохід...</translation>
    </message>
    <message>
        <source>Detected</source>
        <translation>Виявлено</translation>
    </message>
    <message>
        <source>Marginal</source>
        <translation>На межі</translation>
    </message>
    <message>
        <source>Missed</source>
        <translation>Пропущено</translation>
    </message>
    <message>
        <source>Missed: no alarm at crossing %1.</source>
        <translation>Пропущено: немає тривоги на проході %1.</translation>
    </message>
    <message>
        <source>Marginal: crossing %1 detected with less than %2 points of margin.</source>
        <translation>На межі: прохід %1 виявлено із запасом менше %2 пунктів.</translation>
    </message>
    <message>
        <source>All detected with margin (at least %1 points).</source>
        <translation>Усі виявлено із запасом (щонайменше %1 пунктів).</translation>
    </message>
    <message>
        <source>Incomplete: %1 of %2 crossings walked.</source>
        <translation>Не завершено: пройдено %1 з %2 проходів.</translation>
    </message>
    <message>
        <source>Crossing %1 was walked with earlier settings.</source>
        <translation>Прохід %1 зроблено з попередніми налаштуваннями.</translation>
    </message>
    <message>
        <source>The quiet check was made with earlier settings.</source>
        <translation>Контроль тиші зроблено з попередніми налаштуваннями.</translation>
    </message>
    <message>
        <source>Quiet check not made.</source>
        <translation>Контроль тиші не проводився.</translation>
    </message>
    <message>
        <source>Quiet check: %1 of %2 s, alarms: %3.</source>
        <translation>Контроль тиші: %1 з %2 с, тривог: %3.</translation>
    </message>
    <message>
        <source>Quiet check passed: no alarm, %1 points below %2.</source>
        <translation>Контроль тиші пройдено: тривог немає, на %1 пунктів нижче %2.</translation>
    </message>
    <message>
        <source>Quiet check marginal: no alarm, but only %1 points below %2.</source>
        <translation>Контроль тиші на межі: тривог немає, але лише на %1 пунктів нижче %2.</translation>
    </message>
    <message>
        <source>Quiet check failed: %1 false alarm(s).</source>
        <translation>Контроль тиші не пройдено: хибних тривог: %1.</translation>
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
        <translation>Прохід</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Результат</translation>
    </message>
    <message>
        <source>Alarm, s</source>
        <translation>Тривога, с</translation>
    </message>
    <message>
        <source>Peak, %</source>
        <translation>Пік, %</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Поріг</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Запас</translation>
    </message>
    <message>
        <source>Where and how to cross the zone; double-click to rename</source>
        <translation>Де і як перетинати зону; подвійне клацання — перейменувати</translation>
    </message>
    <message>
        <source>Detected, marginal (detected with less margin than the limit) or missed (no alarm)</source>
        <translation>Виявлено, на межі (виявлено із запасом менше межі) або пропущено (немає тривоги)</translation>
    </message>
    <message>
        <source>Seconds from the start of the crossing to the alarm</source>
        <translation>Секунди від початку проходу до тривоги</translation>
    </message>
    <message>
        <source>The signal&apos;s furthest excursion, in % of the average level</source>
        <translation>Найбільше відхилення сигналу, у % від середнього рівня</translation>
    </message>
    <message>
        <source>The threshold that fired, at its level in %</source>
        <translation>Поріг, що спрацював, і його рівень у %</translation>
    </message>
    <message>
        <source>How far the peak went past the threshold, in percentage points</source>
        <translation>Наскільки пік зайшов за поріг, у відсоткових пунктах</translation>
    </message>
    <message>
        <source>Start crossing &lt;Ctrl-T&gt;</source>
        <translation>Почати прохід &lt;Ctrl-T&gt;</translation>
    </message>
    <message>
        <source>Quiet check</source>
        <translation>Контроль тиші</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Add crossing</source>
        <translation>Додати прохід</translation>
    </message>
    <message>
        <source>Remove crossing</source>
        <translation>Видалити прохід</translation>
    </message>
    <message>
        <source>Time-out, s:</source>
        <translation>Тайм-аут, с:</translation>
    </message>
    <message>
        <source>Margin limit, points:</source>
        <translation>Межа запасу, пункти:</translation>
    </message>
    <message>
        <source>Quiet check, s:</source>
        <translation>Контроль тиші, с:</translation>
    </message>
    <message>
        <source>Crossing %1</source>
        <translation>Прохід %1</translation>
    </message>
    <message>
        <source>A crossing or the quiet check is under way: wait for it or Stop.</source>
        <translation>Триває прохід або контроль тиші: дочекайтеся кінця або натисніть «Стоп».</translation>
    </message>
    <message>
        <source>Walk &quot;%1&quot; now; the crossing ends at the alarm or after %2 s.</source>
        <translation>Пройдіть «%1» зараз; прохід закінчиться тривогою або через %2 с.</translation>
    </message>
    <message>
        <source>Keep everybody out of the zone for %1 s.</source>
        <translation>Ніхто не має заходити в зону %1 с.</translation>
    </message>
    <message>
        <source>Stopped: nothing was kept of it.</source>
        <translation>Зупинено: нічого не збережено.</translation>
    </message>
    <message>
        <source>A crossing needs a name of 1 to %1 characters.</source>
        <translation>Назва проходу має містити від 1 до %1 символів.</translation>
    </message>
    <message>
        <source>Walked with the settings before the last change</source>
        <translation>Пройдено з налаштуваннями до останньої зміни</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
</context>
</TS>

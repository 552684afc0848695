<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="en">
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
</context>
<context>
    <name>ProfileActions</name>
    <message>
        <source>Profile saved: %1</source>
        <translation>Профіль збережено: %1</translation>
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
        <source> %  (code </source>
        <translation> %  (код </translation>
    </message>
    <message>
        <source>The record was not saved: </source>
        <translation>Протокол не збережено: </translation>
    </message>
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
        <source>cannot create the folder </source>
        <translation>не вдається створити теку </translation>
    </message>
    <message>
        <source>cannot write in </source>
        <translation>не вдається записати в </translation>
    </message>
    <message>
        <source> could not be made: </source>
        <translation> не вдалося створити: </translation>
    </message>
    <message>
        <source>cannot write </source>
        <translation>не вдається записати </translation>
    </message>
    <message>
        <source>cannot rename </source>
        <translation>не вдається перейменувати </translation>
    </message>
    <message>
        <source> to </source>
        <translation> на </translation>
    </message>
    <message>
        <source>too many records named </source>
        <translation>забагато протоколів з назвою </translation>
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
        <source>Commissioning record </source>
        <translation>Протокол введення в експлуатацію </translation>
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
        <source>window </source>
        <translation>вікно </translation>
    </message>
    <message>
        <source>, signal in % of the average level; marks PL (green), LL (blue), HL (red); alarm bars (red)</source>
        <translation>, сигнал у % від середнього рівня; мітки PL (зелена), LL (синя), HL (червона); стовпчики тривог (червоні)</translation>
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
        <translation>Довжина зони:</translation>
    </message>
    <message>
        <source>Setup method:</source>
        <translation>Налаштування:</translation>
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
        <translation>Спеціальний 1</translation>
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
        <translation>Спеціальний 2</translation>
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

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>The Drusk Version 2.0</source>
        <translation>The Drusk, версия 2.0</translation>
    </message>
    <message>
        <source>© 2026 The Drusk team</source>
        <translation>© 2026 команда The Drusk</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Freeware</source>
        <translation>Бесплатная программа</translation>
    </message>
    <message>
        <source>see README.md</source>
        <translation>см. README.md</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>Эл. почта:</translation>
    </message>
    <message>
        <source>Homepage:</source>
        <translation>Сайт:</translation>
    </message>
    <message>
        <source>About The Drusk v2.0</source>
        <translation>О программе The Drusk v2.0</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>The tooltip on the program&apos;s name; %1 is the version number.</extracomment>
        <translation>Версия %1</translation>
    </message>
</context>
<context>
    <name>Announcer</name>
    <message>
        <source>%1: %2</source>
        <extracomment>A field&apos;s name (%1) and what the field shows (%2), as a screen reader says them.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A counter&apos;s name (%1) and its number (%2): &quot;Level 3&quot;, &quot;Score 80&quot;.</extracomment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>DrillForm</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Баллы</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Уровень</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Вопрос</translation>
    </message>
    <message>
        <source>Your Answer</source>
        <translation>Ваш ответ</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Комментарии</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Результат</translation>
    </message>
    <message>
        <source>Drill form</source>
        <translation>Форма упражнения</translation>
    </message>
</context>
<context>
    <name>DrillText</name>
    <message>
        <source>Open a file.</source>
        <translation>Откройте файл.</translation>
    </message>
    <message>
        <source>FILE ERROR!!</source>
        <translation>ОШИБКА ФАЙЛА!!</translation>
    </message>
    <message>
        <source>FILE ERROR !  See the &apos;Read_Me&apos; file for possible causes.  PRESS RESET !</source>
        <translation>ОШИБКА ФАЙЛА !  Возможные причины описаны в файле &apos;Read_Me&apos;.  НАЖМИТЕ «СБРОС» !</translation>
    </message>
    <message>
        <source>No questions found! Every line needs a plus sign (+) between its two sides.  PRESS RESET !</source>
        <translation>Вопросы не найдены! В каждой строке между двумя частями нужен знак плюс (+).  НАЖМИТЕ «СБРОС» !</translation>
    </message>
    <message>
        <source>Correct!</source>
        <translation>Верно!</translation>
    </message>
    <message>
        <source>Incorrect!</source>
        <translation>Неверно!</translation>
    </message>
    <message>
        <source>The correct answer is: </source>
        <translation>Правильный ответ: </translation>
    </message>
    <message>
        <source>The correct answer is: %1</source>
        <translation>Правильный ответ: %1</translation>
    </message>
    <message>
        <source>You passed! Try the next level....</source>
        <translation>Уровень пройден! Попробуйте следующий....</translation>
    </message>
    <message>
        <source>Congratulations! You`ve mastered everything in the file!</source>
        <translation>Поздравляем! Вы выучили всё, что есть в файле!</translation>
    </message>
    <message>
        <source>Congratulations! You&apos;ve mastered everything in the file!</source>
        <translation>Поздравляем! Вы выучили всё, что есть в файле!</translation>
    </message>
    <message>
        <source>You failed. Better luck next time!</source>
        <translation>Уровень не пройден. Удачи в следующий раз!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>Поздравляем!</translation>
    </message>
    <message>
        <source>You have mastered everything in the file!</source>
        <translation>Вы выучили всё, что есть в файле!</translation>
    </message>
    <message>
        <source>You failed...</source>
        <translation>Не пройдено...</translation>
    </message>
    <message>
        <source>...so try again!</source>
        <translation>...попробуйте ещё раз!</translation>
    </message>
    <message>
        <source>The Drusk v2.0 Message</source>
        <translation>Сообщение The Drusk v2.0</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>&amp;Открыть...	Ctrl+O</translation>
    </message>
    <message>
        <source>E&amp;xit 	Esc</source>
        <translation>В&amp;ыход 	Esc</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Панель инструментов</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Строка состояния</translation>
    </message>
    <message>
        <source>&amp;Start 	Ctrl+S</source>
        <translation>&amp;Старт 	Ctrl+S</translation>
    </message>
    <message>
        <source>&amp;Reset 	Ctrl+R</source>
        <translation>С&amp;брос 	Ctrl+R</translation>
    </message>
    <message>
        <source>O&amp;ptions... 	Ctrl+P</source>
        <translation>&amp;Параметры... 	Ctrl+P</translation>
    </message>
    <message>
        <source>&amp;About The Drusk v2.0... 	Ctrl+A</source>
        <translation>&amp;О программе The Drusk v2.0... 	Ctrl+A</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>&amp;Buttons</source>
        <translation>&amp;Кнопки</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Language 1 -&gt; Language 2</source>
        <translation>Язык 1 -&gt; Язык 2</translation>
    </message>
    <message>
        <source>Language 2 -&gt; Language 1</source>
        <translation>Язык 2 -&gt; Язык 1</translation>
    </message>
    <message>
        <source>Random word order</source>
        <translation>Слова в случайном порядке</translation>
    </message>
    <message>
        <source>Score needed to go to the next level.</source>
        <translation>Баллы, нужные для перехода на следующий уровень.</translation>
    </message>
    <message>
        <source>Number of questions in each level.</source>
        <translation>Число вопросов на каждом уровне.</translation>
    </message>
    <message>
        <source>Pass Mark %</source>
        <translation>Проходной балл, %</translation>
    </message>
    <message>
        <source>Qs per Level</source>
        <translation>Вопросов на уровень</translation>
    </message>
    <message>
        <source>Language (Questions -&gt; Answers)</source>
        <translation>Язык (вопросы -&gt; ответы)</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>it belongs to another user</source>
        <translation>он принадлежит другому пользователю</translation>
    </message>
    <message>
        <source>it is read-only</source>
        <translation>он только для чтения</translation>
    </message>
    <message>
        <source>it has other hard links</source>
        <translation>у него есть другие жёсткие ссылки</translation>
    </message>
    <message>
        <source>it has extended attributes</source>
        <translation>у него есть расширенные атрибуты</translation>
    </message>
    <message>
        <source>%1 was left as it is (%2): the settings were not saved</source>
        <extracomment>%1 is the settings file, %2 why it was not replaced (&quot;it is read-only&quot;).</extracomment>
        <translation>%1 оставлен как есть (%2): настройки не сохранены</translation>
    </message>
    <message>
        <source>%1 is no settings file; it was left alone</source>
        <translation>%1 не файл настроек; он оставлен без изменений</translation>
    </message>
    <message>
        <source>%1: access denied</source>
        <translation>%1: доступ запрещён</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;RTL&quot; in a language written right to left, &quot;LTR&quot; in one written left to right.</extracomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>StartReport</name>
    <message>
        <source>no display to show the window on (DISPLAY and WAYLAND_DISPLAY are unset)</source>
        <translation>нет дисплея, на котором можно показать окно (DISPLAY и WAYLAND_DISPLAY не заданы)</translation>
    </message>
    <message>
        <source>cannot reach an X display (QT_QPA_PLATFORM asks for xcb, but DISPLAY is unset)</source>
        <translation>не удаётся подключиться к X-дисплею (QT_QPA_PLATFORM требует xcb, но DISPLAY не задан)</translation>
    </message>
    <message>
        <source>cannot reach the display &apos;%1&apos; (is an X server running there?)</source>
        <translation>не удаётся подключиться к дисплею «%1» (запущен ли там X-сервер?)</translation>
    </message>
    <message>
        <source>cannot reach the display &apos;%1&apos; (is a Wayland compositor running there?)</source>
        <translation>не удаётся подключиться к дисплею «%1» (запущен ли там композитор Wayland?)</translation>
    </message>
    <message numerus="yes">
        <source>only %n files may be open at once (ulimit -n); the window needs %1</source>
        <translation>
            <numerusform>одновременно может быть открыт только %n файл (ulimit -n); окну нужно %1</numerusform>
            <numerusform>одновременно могут быть открыты только %n файла (ulimit -n); окну нужно %1</numerusform>
            <numerusform>одновременно могут быть открыты только %n файлов (ulimit -n); окну нужно %1</numerusform>
        </translation>
    </message>
    <message>
        <source>QT_SCALE_FACTOR=%1 is no scale a window can be shown at; the window is shown at scale 1</source>
        <translation>QT_SCALE_FACTOR=%1 — не тот масштаб, в котором можно показать окно; окно показано в масштабе 1</translation>
    </message>
    <message>
        <source>the memory limit (ulimit -v %1 kB) leaves no room for the threads the window is drawn with</source>
        <translation>ограничение памяти (ulimit -v %1 kB) не оставляет места для потоков, которыми рисуется окно</translation>
    </message>
    <message>
        <source>the window system cannot be started</source>
        <translation>не удаётся запустить оконную систему</translation>
    </message>
    <message>
        <source>the window system cannot be started; this Qt has: %1</source>
        <translation>не удаётся запустить оконную систему; в этой сборке Qt есть: %1</translation>
    </message>
    <message>
        <source>the window system &apos;%1&apos; (QT_QPA_PLATFORM) cannot be started</source>
        <translation>не удаётся запустить оконную систему «%1» (QT_QPA_PLATFORM)</translation>
    </message>
    <message>
        <source>the window system &apos;%1&apos; (QT_QPA_PLATFORM) cannot be started; this Qt has: %2</source>
        <translation>не удаётся запустить оконную систему «%1» (QT_QPA_PLATFORM); в этой сборке Qt есть: %2</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>Keep studying!</source>
        <translation>Продолжайте учиться!</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>CAPS</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation>SCRL</translation>
    </message>
    <message>
        <source>Open a vocab file. 
Open</source>
        <translation>Открыть файл со словами. 
Открыть</translation>
    </message>
    <message>
        <source>Quit The Drusk ! 
Exit</source>
        <translation>Выйти из The Drusk! 
Выход</translation>
    </message>
    <message>
        <source>Show or hide the toolbar
Toggle ToolBar</source>
        <translation>Показать или скрыть панель инструментов
Панель инструментов</translation>
    </message>
    <message>
        <source>Show or hide the status bar
Toggle Status Bar</source>
        <translation>Показать или скрыть строку состояния
Строка состояния</translation>
    </message>
    <message>
        <source>Start. 
Start</source>
        <translation>Начать. 
Старт</translation>
    </message>
    <message>
        <source>Reset. 
Reset</source>
        <translation>Сбросить. 
Сброс</translation>
    </message>
    <message>
        <source>Options - brings up the options box. 
Options</source>
        <translation>Параметры - открывает окно параметров. 
Параметры</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright. 
About</source>
        <translation>Показать сведения о программе, номер версии и авторские права. 
О программе</translation>
    </message>
    <message>
        <source>Restore the window to normal size</source>
        <translation>Вернуть окну обычный размер</translation>
    </message>
    <message>
        <source>Change the window position</source>
        <translation>Изменить положение окна</translation>
    </message>
    <message>
        <source>Change the window size</source>
        <translation>Изменить размер окна</translation>
    </message>
    <message>
        <source>Reduce the window to an icon</source>
        <translation>Свернуть окно в значок</translation>
    </message>
    <message>
        <source>Enlarge the window to full size</source>
        <translation>Развернуть окно во весь экран</translation>
    </message>
    <message>
        <source>Close the active window and prompts to save the documents</source>
        <translation>Закрыть активное окно с предложением сохранить документы</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Все файлы (*.*)</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Безымянный</translation>
    </message>
    <message>
        <source>Failed to open document.</source>
        <translation>Не удалось открыть документ.</translation>
    </message>
    <message>
        <source>Failed to create empty document.</source>
        <translation>Не удалось создать пустой документ.</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Введите целое число.</translation>
    </message>
    <message>
        <source>System registry entries have been removed and the INI file (if any) was deleted.</source>
        <translation>Записи в системном реестре удалены, файл INI (если он был) тоже удалён.</translation>
    </message>
    <message>
        <source>An unknown error occurred while accessing %1.</source>
        <translation>При обращении к %1 произошла неизвестная ошибка.</translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <translation>%1 не найден.</translation>
    </message>
    <message>
        <source>%1 contains an invalid path.</source>
        <translation>%1 содержит недопустимый путь.</translation>
    </message>
    <message>
        <source>%1 could not be opened because there are too many open files.</source>
        <translation>Не удалось открыть %1: открыто слишком много файлов.</translation>
    </message>
    <message>
        <source>Access to %1 was denied.</source>
        <translation>Доступ к %1 запрещён.</translation>
    </message>
    <message>
        <source>An invalid file handle was associated with %1.</source>
        <translation>С %1 был связан недопустимый дескриптор файла.</translation>
    </message>
    <message>
        <source>%1 could not be removed because it is the current directory.</source>
        <translation>Не удалось удалить %1: это текущий каталог.</translation>
    </message>
    <message>
        <source>%1 could not be created because the directory is full.</source>
        <translation>Не удалось создать %1: каталог переполнен.</translation>
    </message>
    <message>
        <source>Seek failed on %1</source>
        <translation>Ошибка позиционирования в %1</translation>
    </message>
    <message>
        <source>A hardware I/O error was reported while accessing %1.</source>
        <translation>При обращении к %1 оборудование сообщило об ошибке ввода-вывода.</translation>
    </message>
    <message>
        <source>A sharing violation occurred while accessing %1.</source>
        <translation>При обращении к %1 произошло нарушение совместного доступа.</translation>
    </message>
    <message>
        <source>A locking violation occurred while accessing %1.</source>
        <translation>При обращении к %1 произошло нарушение блокировки.</translation>
    </message>
    <message>
        <source>Disk full while accessing %1.</source>
        <translation>При обращении к %1 диск оказался заполнен.</translation>
    </message>
    <message>
        <source>An attempt was made to access %1 past its end.</source>
        <translation>Была попытка обратиться к %1 за его концом.</translation>
    </message>
    <message>
        <source>The settings could not be removed: %1.</source>
        <translation>Не удалось удалить настройки: %1.</translation>
    </message>
    <message>
        <source>Start: not during a run</source>
        <translation>Старт: не во время прохода</translation>
    </message>
    <message>
        <source>Reset: no run to end</source>
        <translation>Сброс: нет прохода, который можно завершить</translation>
    </message>
    <message>
        <source>Options: not during a run</source>
        <translation>Параметры: не во время прохода</translation>
    </message>
    <message>
        <source>Press Start (Ctrl+S) to begin</source>
        <translation>Нажмите «Старт» (Ctrl+S), чтобы начать</translation>
    </message>
    <message>
        <source>Open a file (Ctrl+O)</source>
        <translation>Откройте файл (Ctrl+O)</translation>
    </message>
</context>
</TS>

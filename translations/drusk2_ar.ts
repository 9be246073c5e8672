<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>The Drusk Version 2.0</source>
        <translation>The Drusk الإصدار 2.0</translation>
    </message>
    <message>
        <source>© 2026 The Drusk team</source>
        <translation>© 2026 فريق The Drusk</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>Freeware</source>
        <translation>برنامج مجاني</translation>
    </message>
    <message>
        <source>see README.md</source>
        <translation>انظر README.md</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>البريد:</translation>
    </message>
    <message>
        <source>Homepage:</source>
        <translation>الموقع:</translation>
    </message>
    <message>
        <source>About The Drusk v2.0</source>
        <translation>حول The Drusk v2.0</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>The tooltip on the program&apos;s name; %1 is the version number.</extracomment>
        <translation>الإصدار %1</translation>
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
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>الدرجة</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>المستوى</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>السؤال</translation>
    </message>
    <message>
        <source>Your Answer</source>
        <translation>إجابتك</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>ملاحظات</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>النتيجة</translation>
    </message>
    <message>
        <source>Drill form</source>
        <translation>نموذج التمرين</translation>
    </message>
</context>
<context>
    <name>DrillText</name>
    <message>
        <source>Open a file.</source>
        <translation>افتح ملفًا.</translation>
    </message>
    <message>
        <source>FILE ERROR!!</source>
        <translation>خطأ في الملف!!</translation>
    </message>
    <message>
        <source>FILE ERROR !  See the &apos;Read_Me&apos; file for possible causes.  PRESS RESET !</source>
        <translation>خطأ في الملف !  انظر الملف &apos;Read_Me&apos; لمعرفة الأسباب المحتملة.  اضغط إعادة الضبط !</translation>
    </message>
    <message>
        <source>No questions found! Every line needs a plus sign (+) between its two sides.  PRESS RESET !</source>
        <translation>لم يُعثر على أسئلة! يحتاج كل سطر إلى علامة زائد (+) بين جانبيه.  اضغط إعادة الضبط !</translation>
    </message>
    <message>
        <source>Correct!</source>
        <translation>صحيح!</translation>
    </message>
    <message>
        <source>Incorrect!</source>
        <translation>خطأ!</translation>
    </message>
    <message>
        <source>The correct answer is: </source>
        <translation>الإجابة الصحيحة هي: </translation>
    </message>
    <message>
        <source>The correct answer is: %1</source>
        <translation>الإجابة الصحيحة هي: %1</translation>
    </message>
    <message>
        <source>You passed! Try the next level....</source>
        <translation>نجحت! جرّب المستوى التالي....</translation>
    </message>
    <message>
        <source>Congratulations! You`ve mastered everything in the file!</source>
        <translation>تهانينا! لقد أتقنت كل ما في الملف!</translation>
    </message>
    <message>
        <source>Congratulations! You&apos;ve mastered everything in the file!</source>
        <translation>تهانينا! لقد أتقنت كل ما في الملف!</translation>
    </message>
    <message>
        <source>You failed. Better luck next time!</source>
        <translation>لم تنجح. حظًا أوفر في المرة القادمة!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>تهانينا!</translation>
    </message>
    <message>
        <source>You have mastered everything in the file!</source>
        <translation>لقد أتقنت كل ما في الملف!</translation>
    </message>
    <message>
        <source>You failed...</source>
        <translation>لم تنجح...</translation>
    </message>
    <message>
        <source>...so try again!</source>
        <translation>...فحاول مرة أخرى!</translation>
    </message>
    <message>
        <source>The Drusk v2.0 Message</source>
        <translation>رسالة The Drusk v2.0</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>&amp;فتح...	Ctrl+O</translation>
    </message>
    <message>
        <source>E&amp;xit 	Esc</source>
        <translation>&amp;خروج 	Esc</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;شريط الأدوات</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>شريط ال&amp;حالة</translation>
    </message>
    <message>
        <source>&amp;Start 	Ctrl+S</source>
        <translation>&amp;ابدأ 	Ctrl+S</translation>
    </message>
    <message>
        <source>&amp;Reset 	Ctrl+R</source>
        <translation>إعادة ال&amp;ضبط 	Ctrl+R</translation>
    </message>
    <message>
        <source>O&amp;ptions... 	Ctrl+P</source>
        <translation>&amp;خيارات... 	Ctrl+P</translation>
    </message>
    <message>
        <source>&amp;About The Drusk v2.0... 	Ctrl+A</source>
        <translation>&amp;حول The Drusk v2.0... 	Ctrl+A</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;ملف</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;عرض</translation>
    </message>
    <message>
        <source>&amp;Buttons</source>
        <translation>الأ&amp;زرار</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>م&amp;ساعدة</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>الافتراضي</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Language 1 -&gt; Language 2</source>
        <translation>اللغة 1 -&gt; اللغة 2</translation>
    </message>
    <message>
        <source>Language 2 -&gt; Language 1</source>
        <translation>اللغة 2 -&gt; اللغة 1</translation>
    </message>
    <message>
        <source>Random word order</source>
        <translation>ترتيب عشوائي للكلمات</translation>
    </message>
    <message>
        <source>Score needed to go to the next level.</source>
        <translation>الدرجة اللازمة للانتقال إلى المستوى التالي.</translation>
    </message>
    <message>
        <source>Number of questions in each level.</source>
        <translation>عدد الأسئلة في كل مستوى.</translation>
    </message>
    <message>
        <source>Pass Mark %</source>
        <translation>درجة النجاح %</translation>
    </message>
    <message>
        <source>Qs per Level</source>
        <translation>أسئلة كل مستوى</translation>
    </message>
    <message>
        <source>Language (Questions -&gt; Answers)</source>
        <translation>اللغة (الأسئلة -&gt; الإجابات)</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>خيارات</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>it belongs to another user</source>
        <translation>إنه ملك مستخدم آخر</translation>
    </message>
    <message>
        <source>it is read-only</source>
        <translation>إنه للقراءة فقط</translation>
    </message>
    <message>
        <source>it has other hard links</source>
        <translation>له روابط صلبة أخرى</translation>
    </message>
    <message>
        <source>it has extended attributes</source>
        <translation>له سمات موسَّعة</translation>
    </message>
    <message>
        <source>%1 was left as it is (%2): the settings were not saved</source>
        <extracomment>%1 is the settings file, %2 why it was not replaced (&quot;it is read-only&quot;).</extracomment>
        <translation>تُرك %1 كما هو (%2): لم تُحفظ الإعدادات</translation>
    </message>
    <message>
        <source>%1 is no settings file; it was left alone</source>
        <translation>%1 ليس ملف إعدادات؛ تُرك كما هو</translation>
    </message>
    <message>
        <source>%1: access denied</source>
        <translation>%1: رُفض الوصول</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;RTL&quot; in a language written right to left, &quot;LTR&quot; in one written left to right.</extracomment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>StartReport</name>
    <message>
        <source>no display to show the window on (DISPLAY and WAYLAND_DISPLAY are unset)</source>
        <translation>لا توجد شاشة عرض تظهر عليها النافذة (المتغيران DISPLAY و WAYLAND_DISPLAY غير مضبوطين)</translation>
    </message>
    <message>
        <source>cannot reach an X display (QT_QPA_PLATFORM asks for xcb, but DISPLAY is unset)</source>
        <translation>تعذّر الوصول إلى شاشة عرض X (يطلب QT_QPA_PLATFORM المنصة xcb، لكن DISPLAY غير مضبوط)</translation>
    </message>
    <message>
        <source>cannot reach the display &apos;%1&apos; (is an X server running there?)</source>
        <translation>تعذّر الوصول إلى شاشة العرض &quot;%1&quot; (هل يعمل خادم X هناك؟)</translation>
    </message>
    <message>
        <source>cannot reach the display &apos;%1&apos; (is a Wayland compositor running there?)</source>
        <translation>تعذّر الوصول إلى شاشة العرض &quot;%1&quot; (هل يعمل مُركِّب Wayland هناك؟)</translation>
    </message>
    <message numerus="yes">
        <source>only %n files may be open at once (ulimit -n); the window needs %1</source>
        <translation>
            <numerusform>لا يُسمح إلا بفتح %n ملف في وقت واحد (ulimit -n)؛ تحتاج النافذة إلى %1</numerusform>
            <numerusform>لا يُسمح إلا بفتح ملف واحد (%n) في وقت واحد (ulimit -n)؛ تحتاج النافذة إلى %1</numerusform>
            <numerusform>لا يُسمح إلا بفتح ملفين (%n) في وقت واحد (ulimit -n)؛ تحتاج النافذة إلى %1</numerusform>
            <numerusform>لا يُسمح إلا بفتح %n ملفات في وقت واحد (ulimit -n)؛ تحتاج النافذة إلى %1</numerusform>
            <numerusform>لا يُسمح إلا بفتح %n ملفًا في وقت واحد (ulimit -n)؛ تحتاج النافذة إلى %1</numerusform>
            <numerusform>لا يُسمح إلا بفتح %n ملف في وقت واحد (ulimit -n)؛ تحتاج النافذة إلى %1</numerusform>
        </translation>
    </message>
    <message>
        <source>QT_SCALE_FACTOR=%1 is no scale a window can be shown at; the window is shown at scale 1</source>
        <translation>QT_SCALE_FACTOR=%1 ليس مقياسًا يمكن عرض نافذة به؛ تُعرض النافذة بالمقياس 1</translation>
    </message>
    <message>
        <source>the memory limit (ulimit -v %1 kB) leaves no room for the threads the window is drawn with</source>
        <translation>حد الذاكرة (ulimit -v %1 kB) لا يترك مجالًا لخيوط المعالجة التي تُرسم بها النافذة</translation>
    </message>
    <message>
        <source>the window system cannot be started</source>
        <translation>تعذّر تشغيل نظام النوافذ</translation>
    </message>
    <message>
        <source>the window system cannot be started; this Qt has: %1</source>
        <translation>تعذّر تشغيل نظام النوافذ؛ في إصدار Qt هذا: %1</translation>
    </message>
    <message>
        <source>the window system &apos;%1&apos; (QT_QPA_PLATFORM) cannot be started</source>
        <translation>تعذّر تشغيل نظام النوافذ &quot;%1&quot; (QT_QPA_PLATFORM)</translation>
    </message>
    <message>
        <source>the window system &apos;%1&apos; (QT_QPA_PLATFORM) cannot be started; this Qt has: %2</source>
        <translation>تعذّر تشغيل نظام النوافذ &quot;%1&quot; (QT_QPA_PLATFORM)؛ في إصدار Qt هذا: %2</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>Keep studying!</source>
        <translation>واصل الدراسة!</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>CAP</translation>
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
        <translation>يفتح ملف مفردات. 
فتح</translation>
    </message>
    <message>
        <source>Quit The Drusk ! 
Exit</source>
        <translation>يغلق The Drusk! 
خروج</translation>
    </message>
    <message>
        <source>Show or hide the toolbar
Toggle ToolBar</source>
        <translation>يُظهر شريط الأدوات أو يخفيه
إظهار شريط الأدوات أو إخفاؤه</translation>
    </message>
    <message>
        <source>Show or hide the status bar
Toggle Status Bar</source>
        <translation>يُظهر شريط الحالة أو يخفيه
إظهار شريط الحالة أو إخفاؤه</translation>
    </message>
    <message>
        <source>Start. 
Start</source>
        <translation>ابدأ. 
ابدأ</translation>
    </message>
    <message>
        <source>Reset. 
Reset</source>
        <translation>إعادة الضبط. 
إعادة الضبط</translation>
    </message>
    <message>
        <source>Options - brings up the options box. 
Options</source>
        <translation>خيارات - يفتح مربع الخيارات. 
خيارات</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright. 
About</source>
        <translation>يعرض معلومات البرنامج ورقم الإصدار وحقوق النشر. 
حول</translation>
    </message>
    <message>
        <source>Restore the window to normal size</source>
        <translation>يعيد النافذة إلى حجمها العادي</translation>
    </message>
    <message>
        <source>Change the window position</source>
        <translation>يغيّر موضع النافذة</translation>
    </message>
    <message>
        <source>Change the window size</source>
        <translation>يغيّر حجم النافذة</translation>
    </message>
    <message>
        <source>Reduce the window to an icon</source>
        <translation>يصغّر النافذة إلى أيقونة</translation>
    </message>
    <message>
        <source>Enlarge the window to full size</source>
        <translation>يكبّر النافذة إلى الحجم الكامل</translation>
    </message>
    <message>
        <source>Close the active window and prompts to save the documents</source>
        <translation>يغلق النافذة النشطة ويطلب حفظ المستندات</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>فتح</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>كل الملفات (*.*)</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>بلا عنوان</translation>
    </message>
    <message>
        <source>Failed to open document.</source>
        <translation>تعذّر فتح المستند.</translation>
    </message>
    <message>
        <source>Failed to create empty document.</source>
        <translation>تعذّر إنشاء مستند فارغ.</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>من فضلك أدخل عددًا صحيحًا.</translation>
    </message>
    <message>
        <source>System registry entries have been removed and the INI file (if any) was deleted.</source>
        <translation>أُزيلت مدخلات سجل النظام وحُذف ملف INI (إن وُجد).</translation>
    </message>
    <message>
        <source>An unknown error occurred while accessing %1.</source>
        <translation>حدث خطأ غير معروف أثناء الوصول إلى %1.</translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <translation>لم يُعثر على %1.</translation>
    </message>
    <message>
        <source>%1 contains an invalid path.</source>
        <translation>يحتوي %1 على مسار غير صالح.</translation>
    </message>
    <message>
        <source>%1 could not be opened because there are too many open files.</source>
        <translation>تعذّر فتح %1 لأن عدد الملفات المفتوحة كبير جدًا.</translation>
    </message>
    <message>
        <source>Access to %1 was denied.</source>
        <translation>رُفض الوصول إلى %1.</translation>
    </message>
    <message>
        <source>An invalid file handle was associated with %1.</source>
        <translation>ارتبط مقبض ملف غير صالح بـ %1.</translation>
    </message>
    <message>
        <source>%1 could not be removed because it is the current directory.</source>
        <translation>تعذّرت إزالة %1 لأنه المجلد الحالي.</translation>
    </message>
    <message>
        <source>%1 could not be created because the directory is full.</source>
        <translation>تعذّر إنشاء %1 لأن المجلد ممتلئ.</translation>
    </message>
    <message>
        <source>Seek failed on %1</source>
        <translation>فشل الانتقال داخل %1</translation>
    </message>
    <message>
        <source>A hardware I/O error was reported while accessing %1.</source>
        <translation>أُبلغ عن خطأ إدخال/إخراج في العتاد أثناء الوصول إلى %1.</translation>
    </message>
    <message>
        <source>A sharing violation occurred while accessing %1.</source>
        <translation>حدث انتهاك للمشاركة أثناء الوصول إلى %1.</translation>
    </message>
    <message>
        <source>A locking violation occurred while accessing %1.</source>
        <translation>حدث انتهاك للقفل أثناء الوصول إلى %1.</translation>
    </message>
    <message>
        <source>Disk full while accessing %1.</source>
        <translation>امتلأ القرص أثناء الوصول إلى %1.</translation>
    </message>
    <message>
        <source>An attempt was made to access %1 past its end.</source>
        <translation>جرت محاولة للوصول إلى %1 بعد نهايته.</translation>
    </message>
    <message>
        <source>The settings could not be removed: %1.</source>
        <translation>تعذّرت إزالة الإعدادات: %1.</translation>
    </message>
    <message>
        <source>Start: not during a run</source>
        <translation>ابدأ: ليس أثناء جولة</translation>
    </message>
    <message>
        <source>Reset: no run to end</source>
        <translation>إعادة الضبط: لا توجد جولة لإنهائها</translation>
    </message>
    <message>
        <source>Options: not during a run</source>
        <translation>خيارات: ليس أثناء جولة</translation>
    </message>
    <message>
        <source>Press Start (Ctrl+S) to begin</source>
        <translation>اضغط ابدأ (Ctrl+S) للبدء</translation>
    </message>
    <message>
        <source>Open a file (Ctrl+O)</source>
        <translation>افتح ملفًا (Ctrl+O)</translation>
    </message>
</context>
</TS>

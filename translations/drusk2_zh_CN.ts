<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>The Drusk Version 2.0</source>
        <translation>The Drusk 2.0 版</translation>
    </message>
    <message>
        <source>© 2026 The Drusk team</source>
        <translation>© 2026 The Drusk 团队</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Freeware</source>
        <translation>免费软件</translation>
    </message>
    <message>
        <source>see README.md</source>
        <translation>见 README.md</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>电子邮件：</translation>
    </message>
    <message>
        <source>Homepage:</source>
        <translation>主页：</translation>
    </message>
    <message>
        <source>About The Drusk v2.0</source>
        <translation>关于 The Drusk v2.0</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>The tooltip on the program&apos;s name; %1 is the version number.</extracomment>
        <translation>版本 %1</translation>
    </message>
</context>
<context>
    <name>Announcer</name>
    <message>
        <source>%1: %2</source>
        <extracomment>A field&apos;s name (%1) and what the field shows (%2), as a screen reader says them.</extracomment>
        <translation>%1：%2</translation>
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
        <translation>确定</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>得分</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>关卡</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>问题</translation>
    </message>
    <message>
        <source>Your Answer</source>
        <translation>你的答案</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>Drill form</source>
        <translation>练习表单</translation>
    </message>
</context>
<context>
    <name>DrillText</name>
    <message>
        <source>Open a file.</source>
        <translation>请打开一个文件。</translation>
    </message>
    <message>
        <source>FILE ERROR!!</source>
        <translation>文件错误！！</translation>
    </message>
    <message>
        <source>FILE ERROR !  See the &apos;Read_Me&apos; file for possible causes.  PRESS RESET !</source>
        <translation>文件错误！可能的原因见“Read_Me”文件。请按“重置”！</translation>
    </message>
    <message>
        <source>No questions found! Every line needs a plus sign (+) between its two sides.  PRESS RESET !</source>
        <translation>没有找到问题！每一行的两部分之间都需要一个加号（+）。请按“重置”！</translation>
    </message>
    <message>
        <source>Correct!</source>
        <translation>正确！</translation>
    </message>
    <message>
        <source>Incorrect!</source>
        <translation>错误！</translation>
    </message>
    <message>
        <source>The correct answer is: </source>
        <translation>正确答案是：</translation>
    </message>
    <message>
        <source>The correct answer is: %1</source>
        <translation>正确答案是：%1</translation>
    </message>
    <message>
        <source>You passed! Try the next level....</source>
        <translation>你过关了！试试下一关……</translation>
    </message>
    <message>
        <source>Congratulations! You`ve mastered everything in the file!</source>
        <translation>恭喜！你已掌握文件中的全部内容！</translation>
    </message>
    <message>
        <source>Congratulations! You&apos;ve mastered everything in the file!</source>
        <translation>恭喜！你已掌握文件中的全部内容！</translation>
    </message>
    <message>
        <source>You failed. Better luck next time!</source>
        <translation>没有过关。祝你下次好运！</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一题</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>恭喜！</translation>
    </message>
    <message>
        <source>You have mastered everything in the file!</source>
        <translation>你已掌握文件中的全部内容！</translation>
    </message>
    <message>
        <source>You failed...</source>
        <translation>没有过关……</translation>
    </message>
    <message>
        <source>...so try again!</source>
        <translation>……再试一次吧！</translation>
    </message>
    <message>
        <source>The Drusk v2.0 Message</source>
        <translation>The Drusk v2.0 消息</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>打开(&amp;O)...	Ctrl+O</translation>
    </message>
    <message>
        <source>E&amp;xit 	Esc</source>
        <translation>退出(&amp;X) 	Esc</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>工具栏(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>状态栏(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Start 	Ctrl+S</source>
        <translation>开始(&amp;S) 	Ctrl+S</translation>
    </message>
    <message>
        <source>&amp;Reset 	Ctrl+R</source>
        <translation>重置(&amp;R) 	Ctrl+R</translation>
    </message>
    <message>
        <source>O&amp;ptions... 	Ctrl+P</source>
        <translation>选项(&amp;P)... 	Ctrl+P</translation>
    </message>
    <message>
        <source>&amp;About The Drusk v2.0... 	Ctrl+A</source>
        <translation>关于 The Drusk v2.0(&amp;A)... 	Ctrl+A</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>查看(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Buttons</source>
        <translation>按钮(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>恢复默认</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Language 1 -&gt; Language 2</source>
        <translation>语言 1 -&gt; 语言 2</translation>
    </message>
    <message>
        <source>Language 2 -&gt; Language 1</source>
        <translation>语言 2 -&gt; 语言 1</translation>
    </message>
    <message>
        <source>Random word order</source>
        <translation>随机词序</translation>
    </message>
    <message>
        <source>Score needed to go to the next level.</source>
        <translation>进入下一关所需的得分。</translation>
    </message>
    <message>
        <source>Number of questions in each level.</source>
        <translation>每关的问题数。</translation>
    </message>
    <message>
        <source>Pass Mark %</source>
        <translation>及格分 %</translation>
    </message>
    <message>
        <source>Qs per Level</source>
        <translation>每关问题数</translation>
    </message>
    <message>
        <source>Language (Questions -&gt; Answers)</source>
        <translation>语言（问题 -&gt; 答案）</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>it belongs to another user</source>
        <translation>它属于另一个用户</translation>
    </message>
    <message>
        <source>it is read-only</source>
        <translation>它是只读的</translation>
    </message>
    <message>
        <source>it has other hard links</source>
        <translation>它还有其他硬链接</translation>
    </message>
    <message>
        <source>it has extended attributes</source>
        <translation>它带有扩展属性</translation>
    </message>
    <message>
        <source>%1 was left as it is (%2): the settings were not saved</source>
        <extracomment>%1 is the settings file, %2 why it was not replaced (&quot;it is read-only&quot;).</extracomment>
        <translation>%1 保持原样（%2）：设置未保存</translation>
    </message>
    <message>
        <source>%1 is no settings file; it was left alone</source>
        <translation>%1 不是设置文件；未做改动</translation>
    </message>
    <message>
        <source>%1: access denied</source>
        <translation>%1：访问被拒绝</translation>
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
        <translation>没有可以显示窗口的显示（DISPLAY 和 WAYLAND_DISPLAY 均未设置）</translation>
    </message>
    <message>
        <source>cannot reach an X display (QT_QPA_PLATFORM asks for xcb, but DISPLAY is unset)</source>
        <translation>无法连接 X 显示（QT_QPA_PLATFORM 要求 xcb，但 DISPLAY 未设置）</translation>
    </message>
    <message>
        <source>cannot reach the display &apos;%1&apos; (is an X server running there?)</source>
        <translation>无法连接显示“%1”（那里有 X 服务器在运行吗？）</translation>
    </message>
    <message>
        <source>cannot reach the display &apos;%1&apos; (is a Wayland compositor running there?)</source>
        <translation>无法连接显示“%1”（那里有 Wayland 合成器在运行吗？）</translation>
    </message>
    <message numerus="yes">
        <source>only %n files may be open at once (ulimit -n); the window needs %1</source>
        <translation>
            <numerusform>同时只能打开 %n 个文件（ulimit -n）；窗口需要 %1 个</numerusform>
        </translation>
    </message>
    <message>
        <source>QT_SCALE_FACTOR=%1 is no scale a window can be shown at; the window is shown at scale 1</source>
        <translation>QT_SCALE_FACTOR=%1 不是窗口能够显示的缩放比例；窗口以缩放比例 1 显示</translation>
    </message>
    <message>
        <source>the memory limit (ulimit -v %1 kB) leaves no room for the threads the window is drawn with</source>
        <translation>内存限制（ulimit -v %1 kB）没有给绘制窗口的线程留下空间</translation>
    </message>
    <message>
        <source>the window system cannot be started</source>
        <translation>无法启动窗口系统</translation>
    </message>
    <message>
        <source>the window system cannot be started; this Qt has: %1</source>
        <translation>无法启动窗口系统；此 Qt 提供：%1</translation>
    </message>
    <message>
        <source>the window system &apos;%1&apos; (QT_QPA_PLATFORM) cannot be started</source>
        <translation>无法启动窗口系统“%1”（QT_QPA_PLATFORM）</translation>
    </message>
    <message>
        <source>the window system &apos;%1&apos; (QT_QPA_PLATFORM) cannot be started; this Qt has: %2</source>
        <translation>无法启动窗口系统“%1”（QT_QPA_PLATFORM）；此 Qt 提供：%2</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>Keep studying!</source>
        <translation>继续学习！</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>大写</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>数字</translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation>滚动</translation>
    </message>
    <message>
        <source>Open a vocab file. 
Open</source>
        <translation>打开一个词汇文件。 
打开</translation>
    </message>
    <message>
        <source>Quit The Drusk ! 
Exit</source>
        <translation>退出 The Drusk！ 
退出</translation>
    </message>
    <message>
        <source>Show or hide the toolbar
Toggle ToolBar</source>
        <translation>显示或隐藏工具栏
切换工具栏</translation>
    </message>
    <message>
        <source>Show or hide the status bar
Toggle Status Bar</source>
        <translation>显示或隐藏状态栏
切换状态栏</translation>
    </message>
    <message>
        <source>Start. 
Start</source>
        <translation>开始。 
开始</translation>
    </message>
    <message>
        <source>Reset. 
Reset</source>
        <translation>重置。 
重置</translation>
    </message>
    <message>
        <source>Options - brings up the options box. 
Options</source>
        <translation>选项 - 打开选项对话框。 
选项</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright. 
About</source>
        <translation>显示程序信息、版本号和版权。 
关于</translation>
    </message>
    <message>
        <source>Restore the window to normal size</source>
        <translation>将窗口恢复到正常大小</translation>
    </message>
    <message>
        <source>Change the window position</source>
        <translation>更改窗口位置</translation>
    </message>
    <message>
        <source>Change the window size</source>
        <translation>更改窗口大小</translation>
    </message>
    <message>
        <source>Reduce the window to an icon</source>
        <translation>将窗口缩小为图标</translation>
    </message>
    <message>
        <source>Enlarge the window to full size</source>
        <translation>将窗口放大到最大</translation>
    </message>
    <message>
        <source>Close the active window and prompts to save the documents</source>
        <translation>关闭活动窗口并提示保存文档</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>所有文件 (*.*)</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>无标题</translation>
    </message>
    <message>
        <source>Failed to open document.</source>
        <translation>无法打开文档。</translation>
    </message>
    <message>
        <source>Failed to create empty document.</source>
        <translation>无法创建空文档。</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>请输入一个整数。</translation>
    </message>
    <message>
        <source>System registry entries have been removed and the INI file (if any) was deleted.</source>
        <translation>系统注册表项已删除，INI 文件（如有）也已删除。</translation>
    </message>
    <message>
        <source>An unknown error occurred while accessing %1.</source>
        <translation>访问 %1 时发生未知错误。</translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <translation>找不到 %1。</translation>
    </message>
    <message>
        <source>%1 contains an invalid path.</source>
        <translation>%1 包含无效的路径。</translation>
    </message>
    <message>
        <source>%1 could not be opened because there are too many open files.</source>
        <translation>无法打开 %1，因为打开的文件太多。</translation>
    </message>
    <message>
        <source>Access to %1 was denied.</source>
        <translation>访问 %1 被拒绝。</translation>
    </message>
    <message>
        <source>An invalid file handle was associated with %1.</source>
        <translation>%1 关联了无效的文件句柄。</translation>
    </message>
    <message>
        <source>%1 could not be removed because it is the current directory.</source>
        <translation>无法删除 %1，因为它是当前目录。</translation>
    </message>
    <message>
        <source>%1 could not be created because the directory is full.</source>
        <translation>无法创建 %1，因为目录已满。</translation>
    </message>
    <message>
        <source>Seek failed on %1</source>
        <translation>在 %1 中定位失败</translation>
    </message>
    <message>
        <source>A hardware I/O error was reported while accessing %1.</source>
        <translation>访问 %1 时报告了硬件输入/输出错误。</translation>
    </message>
    <message>
        <source>A sharing violation occurred while accessing %1.</source>
        <translation>访问 %1 时发生共享冲突。</translation>
    </message>
    <message>
        <source>A locking violation occurred while accessing %1.</source>
        <translation>访问 %1 时发生锁定冲突。</translation>
    </message>
    <message>
        <source>Disk full while accessing %1.</source>
        <translation>访问 %1 时磁盘已满。</translation>
    </message>
    <message>
        <source>An attempt was made to access %1 past its end.</source>
        <translation>试图越过 %1 的末尾进行访问。</translation>
    </message>
    <message>
        <source>The settings could not be removed: %1.</source>
        <translation>无法删除设置：%1。</translation>
    </message>
    <message>
        <source>Start: not during a run</source>
        <translation>开始：练习进行中不可用</translation>
    </message>
    <message>
        <source>Reset: no run to end</source>
        <translation>重置：没有要结束的练习</translation>
    </message>
    <message>
        <source>Options: not during a run</source>
        <translation>选项：练习进行中不可用</translation>
    </message>
    <message>
        <source>Press Start (Ctrl+S) to begin</source>
        <translation>按“开始”(Ctrl+S) 开始练习</translation>
    </message>
    <message>
        <source>Open a file (Ctrl+O)</source>
        <translation>请打开一个文件 (Ctrl+O)</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>The Drusk Version 2.0</source>
        <translation>The Drusk バージョン 2.0</translation>
    </message>
    <message>
        <source>© 2026 The Drusk team</source>
        <translation>© 2026 The Drusk チーム</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Freeware</source>
        <translation>フリーウェア</translation>
    </message>
    <message>
        <source>see README.md</source>
        <translation>README.md を参照</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>メール:</translation>
    </message>
    <message>
        <source>Homepage:</source>
        <translation>ホームページ:</translation>
    </message>
    <message>
        <source>About The Drusk v2.0</source>
        <translation>The Drusk v2.0 について</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>The tooltip on the program&apos;s name; %1 is the version number.</extracomment>
        <translation>バージョン %1</translation>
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
        <translation>得点</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>レベル</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>問題</translation>
    </message>
    <message>
        <source>Your Answer</source>
        <translation>あなたの答え</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>コメント</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>Drill form</source>
        <translation>練習フォーム</translation>
    </message>
</context>
<context>
    <name>DrillText</name>
    <message>
        <source>Open a file.</source>
        <translation>ファイルを開いてください。</translation>
    </message>
    <message>
        <source>FILE ERROR!!</source>
        <translation>ファイル エラー!!</translation>
    </message>
    <message>
        <source>FILE ERROR !  See the &apos;Read_Me&apos; file for possible causes.  PRESS RESET !</source>
        <translation>ファイル エラー！考えられる原因は &apos;Read_Me&apos; ファイルを見てください。［リセット］を押してください！</translation>
    </message>
    <message>
        <source>No questions found! Every line needs a plus sign (+) between its two sides.  PRESS RESET !</source>
        <translation>問題が見つかりません！各行の二つの部分の間にはプラス記号 (+) が必要です。［リセット］を押してください！</translation>
    </message>
    <message>
        <source>Correct!</source>
        <translation>正解！</translation>
    </message>
    <message>
        <source>Incorrect!</source>
        <translation>不正解！</translation>
    </message>
    <message>
        <source>The correct answer is: </source>
        <translation>正しい答え: </translation>
    </message>
    <message>
        <source>The correct answer is: %1</source>
        <translation>正しい答え: %1</translation>
    </message>
    <message>
        <source>You passed! Try the next level....</source>
        <translation>合格です！次のレベルに進みましょう....</translation>
    </message>
    <message>
        <source>Congratulations! You`ve mastered everything in the file!</source>
        <translation>おめでとうございます！ファイルの内容をすべて覚えました！</translation>
    </message>
    <message>
        <source>Congratulations! You&apos;ve mastered everything in the file!</source>
        <translation>おめでとうございます！ファイルの内容をすべて覚えました！</translation>
    </message>
    <message>
        <source>You failed. Better luck next time!</source>
        <translation>不合格です。次はがんばりましょう！</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>おめでとうございます！</translation>
    </message>
    <message>
        <source>You have mastered everything in the file!</source>
        <translation>ファイルの内容をすべて覚えました！</translation>
    </message>
    <message>
        <source>You failed...</source>
        <translation>不合格...</translation>
    </message>
    <message>
        <source>...so try again!</source>
        <translation>...もう一度挑戦しましょう！</translation>
    </message>
    <message>
        <source>The Drusk v2.0 Message</source>
        <translation>The Drusk v2.0 メッセージ</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>開く(&amp;O)...	Ctrl+O</translation>
    </message>
    <message>
        <source>E&amp;xit 	Esc</source>
        <translation>終了(&amp;X) 	Esc</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>ツールバー(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>ステータス バー(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Start 	Ctrl+S</source>
        <translation>開始(&amp;S) 	Ctrl+S</translation>
    </message>
    <message>
        <source>&amp;Reset 	Ctrl+R</source>
        <translation>リセット(&amp;R) 	Ctrl+R</translation>
    </message>
    <message>
        <source>O&amp;ptions... 	Ctrl+P</source>
        <translation>オプション(&amp;P)... 	Ctrl+P</translation>
    </message>
    <message>
        <source>&amp;About The Drusk v2.0... 	Ctrl+A</source>
        <translation>The Drusk v2.0 について(&amp;A)... 	Ctrl+A</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Buttons</source>
        <translation>ボタン(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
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
        <translation>初期値</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Language 1 -&gt; Language 2</source>
        <translation>言語 1 -&gt; 言語 2</translation>
    </message>
    <message>
        <source>Language 2 -&gt; Language 1</source>
        <translation>言語 2 -&gt; 言語 1</translation>
    </message>
    <message>
        <source>Random word order</source>
        <translation>単語をランダムな順に</translation>
    </message>
    <message>
        <source>Score needed to go to the next level.</source>
        <translation>次のレベルに進むのに必要な得点。</translation>
    </message>
    <message>
        <source>Number of questions in each level.</source>
        <translation>各レベルの問題数。</translation>
    </message>
    <message>
        <source>Pass Mark %</source>
        <translation>合格点 %</translation>
    </message>
    <message>
        <source>Qs per Level</source>
        <translation>レベルあたりの問題数</translation>
    </message>
    <message>
        <source>Language (Questions -&gt; Answers)</source>
        <translation>言語 (問題 -&gt; 答え)</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>it belongs to another user</source>
        <translation>別のユーザーの所有です</translation>
    </message>
    <message>
        <source>it is read-only</source>
        <translation>読み取り専用です</translation>
    </message>
    <message>
        <source>it has other hard links</source>
        <translation>ほかのハード リンクがあります</translation>
    </message>
    <message>
        <source>it has extended attributes</source>
        <translation>拡張属性があります</translation>
    </message>
    <message>
        <source>%1 was left as it is (%2): the settings were not saved</source>
        <extracomment>%1 is the settings file, %2 why it was not replaced (&quot;it is read-only&quot;).</extracomment>
        <translation>%1 はそのままにしました (%2): 設定は保存されていません</translation>
    </message>
    <message>
        <source>%1 is no settings file; it was left alone</source>
        <translation>%1 は設定ファイルではないため、そのままにしました</translation>
    </message>
    <message>
        <source>%1: access denied</source>
        <translation>%1: アクセスが拒否されました</translation>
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
        <translation>ウィンドウを表示するディスプレイがありません（DISPLAY も WAYLAND_DISPLAY も設定されていません）</translation>
    </message>
    <message>
        <source>cannot reach an X display (QT_QPA_PLATFORM asks for xcb, but DISPLAY is unset)</source>
        <translation>X ディスプレイに接続できません（QT_QPA_PLATFORM は xcb を指定していますが、DISPLAY が設定されていません）</translation>
    </message>
    <message>
        <source>cannot reach the display &apos;%1&apos; (is an X server running there?)</source>
        <translation>ディスプレイ「%1」に接続できません（そこで X サーバーは動いていますか？）</translation>
    </message>
    <message>
        <source>cannot reach the display &apos;%1&apos; (is a Wayland compositor running there?)</source>
        <translation>ディスプレイ「%1」に接続できません（そこで Wayland コンポジターは動いていますか？）</translation>
    </message>
    <message numerus="yes">
        <source>only %n files may be open at once (ulimit -n); the window needs %1</source>
        <translation>
            <numerusform>同時に開けるファイルは %n 個までです（ulimit -n）。ウィンドウには %1 個必要です</numerusform>
        </translation>
    </message>
    <message>
        <source>QT_SCALE_FACTOR=%1 is no scale a window can be shown at; the window is shown at scale 1</source>
        <translation>QT_SCALE_FACTOR=%1 はウィンドウを表示できる倍率ではありません。ウィンドウは倍率 1 で表示します</translation>
    </message>
    <message>
        <source>the memory limit (ulimit -v %1 kB) leaves no room for the threads the window is drawn with</source>
        <translation>メモリ制限（ulimit -v %1 kB）では、ウィンドウを描画するスレッドの余地がありません</translation>
    </message>
    <message>
        <source>the window system cannot be started</source>
        <translation>ウィンドウ システムを起動できません</translation>
    </message>
    <message>
        <source>the window system cannot be started; this Qt has: %1</source>
        <translation>ウィンドウ システムを起動できません。この Qt で使えるもの：%1</translation>
    </message>
    <message>
        <source>the window system &apos;%1&apos; (QT_QPA_PLATFORM) cannot be started</source>
        <translation>ウィンドウ システム「%1」（QT_QPA_PLATFORM）を起動できません</translation>
    </message>
    <message>
        <source>the window system &apos;%1&apos; (QT_QPA_PLATFORM) cannot be started; this Qt has: %2</source>
        <translation>ウィンドウ システム「%1」（QT_QPA_PLATFORM）を起動できません。この Qt で使えるもの：%2</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>Keep studying!</source>
        <translation>勉強を続けましょう！</translation>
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
        <translation>単語ファイルを開きます。 
開く</translation>
    </message>
    <message>
        <source>Quit The Drusk ! 
Exit</source>
        <translation>The Drusk を終了します！ 
終了</translation>
    </message>
    <message>
        <source>Show or hide the toolbar
Toggle ToolBar</source>
        <translation>ツールバーの表示/非表示を切り替えます
ツールバーの切り替え</translation>
    </message>
    <message>
        <source>Show or hide the status bar
Toggle Status Bar</source>
        <translation>ステータス バーの表示/非表示を切り替えます
ステータス バーの切り替え</translation>
    </message>
    <message>
        <source>Start. 
Start</source>
        <translation>開始します。 
開始</translation>
    </message>
    <message>
        <source>Reset. 
Reset</source>
        <translation>リセットします。 
リセット</translation>
    </message>
    <message>
        <source>Options - brings up the options box. 
Options</source>
        <translation>オプション - オプションのダイアログを開きます。 
オプション</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright. 
About</source>
        <translation>プログラムの情報、バージョン番号、著作権を表示します。 
バージョン情報</translation>
    </message>
    <message>
        <source>Restore the window to normal size</source>
        <translation>ウィンドウを通常のサイズに戻します</translation>
    </message>
    <message>
        <source>Change the window position</source>
        <translation>ウィンドウの位置を変更します</translation>
    </message>
    <message>
        <source>Change the window size</source>
        <translation>ウィンドウのサイズを変更します</translation>
    </message>
    <message>
        <source>Reduce the window to an icon</source>
        <translation>ウィンドウをアイコンにします</translation>
    </message>
    <message>
        <source>Enlarge the window to full size</source>
        <translation>ウィンドウを最大のサイズにします</translation>
    </message>
    <message>
        <source>Close the active window and prompts to save the documents</source>
        <translation>アクティブなウィンドウを閉じ、ドキュメントの保存を確認します</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>すべてのファイル (*.*)</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>無題</translation>
    </message>
    <message>
        <source>Failed to open document.</source>
        <translation>ドキュメントを開けませんでした。</translation>
    </message>
    <message>
        <source>Failed to create empty document.</source>
        <translation>空のドキュメントを作成できませんでした。</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>整数を入力してください。</translation>
    </message>
    <message>
        <source>System registry entries have been removed and the INI file (if any) was deleted.</source>
        <translation>システム レジストリのエントリを削除し、INI ファイル (あれば) も削除しました。</translation>
    </message>
    <message>
        <source>An unknown error occurred while accessing %1.</source>
        <translation>%1 へのアクセス中に不明なエラーが発生しました。</translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <translation>%1 が見つかりませんでした。</translation>
    </message>
    <message>
        <source>%1 contains an invalid path.</source>
        <translation>%1 には無効なパスが含まれています。</translation>
    </message>
    <message>
        <source>%1 could not be opened because there are too many open files.</source>
        <translation>開いているファイルが多すぎるため、%1 を開けませんでした。</translation>
    </message>
    <message>
        <source>Access to %1 was denied.</source>
        <translation>%1 へのアクセスが拒否されました。</translation>
    </message>
    <message>
        <source>An invalid file handle was associated with %1.</source>
        <translation>%1 に無効なファイル ハンドルが関連付けられていました。</translation>
    </message>
    <message>
        <source>%1 could not be removed because it is the current directory.</source>
        <translation>%1 は現在のディレクトリのため削除できませんでした。</translation>
    </message>
    <message>
        <source>%1 could not be created because the directory is full.</source>
        <translation>ディレクトリがいっぱいのため、%1 を作成できませんでした。</translation>
    </message>
    <message>
        <source>Seek failed on %1</source>
        <translation>%1 のシークに失敗しました</translation>
    </message>
    <message>
        <source>A hardware I/O error was reported while accessing %1.</source>
        <translation>%1 へのアクセス中にハードウェアの入出力エラーが報告されました。</translation>
    </message>
    <message>
        <source>A sharing violation occurred while accessing %1.</source>
        <translation>%1 へのアクセス中に共有違反が発生しました。</translation>
    </message>
    <message>
        <source>A locking violation occurred while accessing %1.</source>
        <translation>%1 へのアクセス中にロック違反が発生しました。</translation>
    </message>
    <message>
        <source>Disk full while accessing %1.</source>
        <translation>%1 へのアクセス中にディスクがいっぱいになりました。</translation>
    </message>
    <message>
        <source>An attempt was made to access %1 past its end.</source>
        <translation>%1 の終わりを越えてアクセスしようとしました。</translation>
    </message>
    <message>
        <source>The settings could not be removed: %1.</source>
        <translation>設定を削除できませんでした: %1。</translation>
    </message>
    <message>
        <source>Start: not during a run</source>
        <translation>開始：練習中は使えません</translation>
    </message>
    <message>
        <source>Reset: no run to end</source>
        <translation>リセット：終える練習がありません</translation>
    </message>
    <message>
        <source>Options: not during a run</source>
        <translation>オプション：練習中は使えません</translation>
    </message>
    <message>
        <source>Press Start (Ctrl+S) to begin</source>
        <translation>開始 (Ctrl+S) を押して始めてください</translation>
    </message>
    <message>
        <source>Open a file (Ctrl+O)</source>
        <translation>ファイルを開いてください (Ctrl+O)</translation>
    </message>
</context>
</TS>

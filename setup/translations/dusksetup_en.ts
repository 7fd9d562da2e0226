<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>dusk::AboutBox</name>
    <message>
        <source>dusksetupのﾊﾞｰｼﾞｮﾝ情報</source>
        <translation>About dusksetup</translation>
    </message>
</context>
<context>
    <name>dusk::BasicPage</name>
    <message>
        <source>HAL(ハードウェア描画)</source>
        <translation>HAL (hardware drawing)</translation>
    </message>
    <message>
        <source>REF(ソフトウェア描画)</source>
        <translation>REF (software drawing)</translation>
    </message>
    <message>
        <source>描画する方法を選択します
通常HALを選択してください</source>
        <translation>Chooses how the game draws.
Normally choose HAL.</translation>
    </message>
    <message>
        <source>Windowモード</source>
        <translation>Window mode</translation>
    </message>
    <message>
        <source>FullScreenモード</source>
        <translation>Full-screen mode</translation>
    </message>
    <message>
        <source>画面モードを選択します
1024x768で作られていますので、それ以下(1024x768含む)の解像度の時は
Windowモードを選択してもフルスクリーンとなります。
画面解像度(おまけ)でそれ以下を選んだ時のみWindowモードで動作します。</source>
        <translation>Chooses the screen mode.
The game is made for 1024x768, so on a desktop of that size or smaller
it runs full screen even in window mode.
It runs in a window only when a smaller game resolution (extra) is chosen.</translation>
    </message>
    <message>
        <source>多い</source>
        <translation>Many</translation>
    </message>
    <message>
        <source>普通</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>少ない</source>
        <translation>Few</translation>
    </message>
    <message>
        <source>無し</source>
        <translation>None</translation>
    </message>
    <message>
        <source>ゲーム中及びタイトル時の星の数を指定します
ゲーム環境によって重いと感じたときは少なくしてください。</source>
        <translation>Sets the number of stars in play and on the title screen.
Choose fewer if the game feels slow on your machine.</translation>
    </message>
    <message>
        <source>フルスクリーン時32bitモードにする</source>
        <translation>Use 32-bit colour in full screen</translation>
    </message>
    <message>
        <source>フルスクリーン時に32bit(TrueColor)を使用する時にチェックします。
ハードウェアによって対応していない場合は起動時に画面作成失敗して終了する可能性があります。</source>
        <translation>Tick to use 32-bit (true colour) in full screen.
Hardware without support may fail to create the screen at start-up and quit.</translation>
    </message>
    <message>
        <source>フルスクリーン時整数倍で拡大する</source>
        <translation>Scale in whole steps in full screen</translation>
    </message>
    <message>
        <source>フルスクリーン時に画面を2倍、3倍…の整数倍だけで拡大する時にチェックします。
ドットがくっきりしますが、周りの黒い余白が広くなります。
チェックしない時は縦横比を保ったまま画面いっぱいに拡大します。</source>
        <translation>Tick to enlarge the full screen only by whole steps (2x, 3x, ...).
Pixels stay sharp, but the black border around grows wider.
Unticked, the picture fills the screen keeping its aspect ratio.</translation>
    </message>
    <message>
        <source>1024x768(標準)</source>
        <translation>1024x768 (standard)</translation>
    </message>
    <message>
        <source>800x600(少し見にくい)</source>
        <translation>800x600 (a little hard to see)</translation>
    </message>
    <message>
        <source>640x480(ほとんど分からない)</source>
        <translation>640x480 (barely readable)</translation>
    </message>
    <message>
        <source>320x240(玉砕)</source>
        <translation>320x240 (hopeless)</translation>
    </message>
    <message>
        <source>ゲーム解像度を選択します
1024x768でゲーム作成を行っているためそれ未満の解像度の場合テクスチャがぼやけ、
環境によっては全く見えなくなりますので注意してください。</source>
        <translation>Chooses the game resolution.
The game is made at 1024x768: below that, pictures blur,
and on some machines they cannot be seen at all.</translation>
    </message>
    <message>
        <source>難易度を選択します</source>
        <translation>Chooses the difficulty</translation>
    </message>
    <message>
        <source>日本語</source>
        <translation>Japanese</translation>
    </message>
    <message>
        <source>英語</source>
        <translation>English</translation>
    </message>
    <message>
        <source>タイトルメニュー時に表示する言語を選択します</source>
        <translation>Chooses the language of the title menu</translation>
    </message>
    <message>
        <source>SSEを使う</source>
        <translation>Use SSE</translation>
    </message>
    <message>
        <source>ルート計算及びキャスト処理にSSEを使用します。</source>
        <translation>Uses SSE for square roots and number conversions.</translation>
    </message>
    <message>
        <source>3D Now!!を使う</source>
        <translation>Use 3D Now!!</translation>
    </message>
    <message>
        <source>ルート計算及びキャスト処理に3D Now!!を使用します。</source>
        <translation>Uses 3D Now!! for square roots and number conversions.</translation>
    </message>
    <message>
        <source>各ステージの最速クリア時にリプレイデータを自動保存する</source>
        <translation>Save a replay automatically for each best mission time</translation>
    </message>
    <message>
        <source>最速タイムの時、自動的にリプレイを保存するときにチェックします。</source>
        <translation>Tick to save the replay automatically whenever a mission is cleared in a new best time.</translation>
    </message>
    <message>
        <source>最速クリア時のゴーストを表示する</source>
        <translation>Show the ghost of the best run</translation>
    </message>
    <message>
        <source>最速リプレイのある面で、その時の自機を半透明で一緒に飛ばし、
目標を破壊するたびにタイム差を表示するときにチェックします。</source>
        <translation>Tick to fly a translucent ship of your best run beside you in missions with a best replay,
with the time against it at every destroyed target.</translation>
    </message>
    <message>
        <source>DirectXデバイス</source>
        <translation>Drawing device</translation>
    </message>
    <message>
        <source>※グラフィックボードよっては動かない事があります</source>
        <translation>* May not work with some graphics cards</translation>
    </message>
    <message>
        <source>画面</source>
        <translation>Screen</translation>
    </message>
    <message>
        <source>※常にフルスクリーン時は60Hzです</source>
        <translation>* Full screen always runs at 60 Hz</translation>
    </message>
    <message>
        <source>背景の星の数</source>
        <translation>Background stars</translation>
    </message>
    <message>
        <source>画面解像度(おまけ)</source>
        <translation>Game resolution (extra)</translation>
    </message>
    <message>
        <source>難易度</source>
        <translation>Difficulty</translation>
    </message>
    <message>
        <source>メニュー表示</source>
        <translation>Menu language</translation>
    </message>
    <message>
        <source>計算及びキャスト最適化</source>
        <translation>Calculation and conversion speed-ups</translation>
    </message>
    <message>
        <source>※両方使用可能な場合は3D Now!!が優先されます</source>
        <translation>* When both are available, 3D Now!! is used</translation>
    </message>
    <message>
        <source>やさしい(EASY)</source>
        <translation>EASY</translation>
    </message>
    <message>
        <source>普通(NORMAL)</source>
        <translation>NORMAL</translation>
    </message>
    <message>
        <source>難しい(HARD)</source>
        <translation>HARD</translation>
    </message>
    <message>
        <source>悪夢(NIGHTMARE)</source>
        <translation>NIGHTMARE</translation>
    </message>
    <message>
        <source>地獄(INFERNO)</source>
        <translation>INFERNO</translation>
    </message>
</context>
<context>
    <name>dusk::SetupDialog</name>
    <message>
        <source>Duskrift 設定</source>
        <translation>Duskrift Settings</translation>
    </message>
    <message>
        <source>Version情報</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>基本/画面設定</source>
        <translation>Basic/Screen</translation>
    </message>
    <message>
        <source>音/効果音/入力設定</source>
        <translation>Sound/Effects/Input</translation>
    </message>
    <message>
        <source>スコア情報</source>
        <translation>Scores</translation>
    </message>
    <message>
        <source>ステージタイム情報</source>
        <translation>Mission Times</translation>
    </message>
    <message>
        <source>設定終了</source>
        <translation>Save and Close</translation>
    </message>
    <message>
        <source>設定をして設定を終了します。</source>
        <translation>Saves the settings and closes.</translation>
    </message>
    <message>
        <source>設定せず終了</source>
        <translation>Close Without Saving</translation>
    </message>
    <message>
        <source>設定をせず設定を終了します。</source>
        <translation>Closes without saving the settings.</translation>
    </message>
    <message>
        <source>同じボタンに複数の操作が割り当てられています。
%1

このまま設定しますか？</source>
        <translation>One button has more than one job:
%1

Save the settings as they are?</translation>
    </message>
    <message>
        <source>このまま設定</source>
        <translation>Save as They Are</translation>
    </message>
    <message>
        <source>戻って直す</source>
        <translation>Go Back and Fix</translation>
    </message>
    <message>
        <source>dusksetup のﾊﾞｰｼﾞｮﾝ情報(&amp;A)...</source>
        <translation>&amp;About dusksetup...</translation>
    </message>
    <message>
        <source>システム情報</source>
        <translation>System Information</translation>
    </message>
    <message>
        <source>Duskrift設定またはゲーム本体が起動してます。
両方起動することは出来ませんので先に閉じてください。</source>
        <translation>Duskrift Settings or the game is already running.
The two cannot run together; close the other one first.</translation>
    </message>
</context>
<context>
    <name>dusk::SoundPage</name>
    <message>
        <source>加速/ｷｬﾝｾﾙ</source>
        <translation>Thrust/Cancel</translation>
    </message>
    <message>
        <source>攻撃/決定</source>
        <translation>Attack/Confirm</translation>
    </message>
    <message>
        <source>武器選択</source>
        <translation>Weapon select</translation>
    </message>
    <message>
        <source>ﾒﾆｭｰ/ｷｬﾝｾﾙ</source>
        <translation>Menu/Cancel</translation>
    </message>
    <message>
        <source>%1: %2（%3）</source>
        <translation>%1: %2 (%3)</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>ボタン%1</source>
        <translation>Button %1</translation>
    </message>
    <message>
        <source>左クリック</source>
        <translation>Left click</translation>
    </message>
    <message>
        <source>右クリック</source>
        <translation>Right click</translation>
    </message>
    <message>
        <source>中クリック</source>
        <translation>Middle click</translation>
    </message>
    <message>
        <source>4ボタンクリック</source>
        <translation>Button 4 click</translation>
    </message>
    <message>
        <source>5ボタンクリック</source>
        <translation>Button 5 click</translation>
    </message>
    <message>
        <source>6ボタンクリック</source>
        <translation>Button 6 click</translation>
    </message>
    <message>
        <source>7ボタンクリック</source>
        <translation>Button 7 click</translation>
    </message>
    <message>
        <source>ホイール</source>
        <translation>Wheel</translation>
    </message>
    <message>
        <source>BGM音量を設定します。</source>
        <translation>Sets the music volume.</translation>
    </message>
    <message>
        <source>ミュート</source>
        <translation>Mute</translation>
    </message>
    <message>
        <source>背景音楽(BGM)を演奏しないときにチェックします。</source>
        <translation>Tick to play no background music.</translation>
    </message>
    <message>
        <source>効果音音量を設定します。</source>
        <translation>Sets the sound effect volume.</translation>
    </message>
    <message>
        <source>効果音を演奏しないときにチェックします。</source>
        <translation>Tick to play no sound effects.</translation>
    </message>
    <message>
        <source>自動判別</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>ハードウェアバッファ強制</source>
        <translation>Always hardware buffers</translation>
    </message>
    <message>
        <source>ソフトウェアバッファ強制</source>
        <translation>Always software buffers</translation>
    </message>
    <message>
        <source>サウンドバッファをどう扱うかを指定します
ハードウェアバッファに対応していない
サウンドカードでハードウェアバッファを
指定すると強制終了する可能性がありますので
注意してください</source>
        <translation>Chooses how sound buffers are handled.
Choosing hardware buffers on a sound card
without them may end the game abruptly,
so take care.</translation>
    </message>
    <message>
        <source>ジョイパッドを使う</source>
        <translation>Use a joypad</translation>
    </message>
    <message>
        <source>ジョイパッドを使用するときにチェックします。</source>
        <translation>Tick to play with a joypad.</translation>
    </message>
    <message>
        <source>標準配置のパッドのボタン番号:
ボタン1 A, ボタン2 B, ボタン3 X, ボタン4 Y, ボタン5 LB, ボタン6 RB,
ボタン7 Back, ボタン8 Start, ボタン9 左スティック押し込み, ボタン10 右スティック押し込み,
ボタン11 LT, ボタン12 RT, ボタン13-16 十字キーの上・右・下・左</source>
        <translation>Button numbers of a pad with the standard layout:
Button 1 A, Button 2 B, Button 3 X, Button 4 Y, Button 5 LB, Button 6 RB,
Button 7 Back, Button 8 Start, Button 9 left stick press, Button 10 right stick press,
Button 11 LT, Button 12 RT, Buttons 13-16 D-pad up, right, down, left</translation>
    </message>
    <message>
        <source>BGM音量</source>
        <translation>Music volume</translation>
    </message>
    <message>
        <source>効果音音量</source>
        <translation>Effect volume</translation>
    </message>
    <message>
        <source>サウンドバッファの位置づけ</source>
        <translation>Sound buffers</translation>
    </message>
    <message>
        <source>ジョイパッド設定</source>
        <translation>Joypad</translation>
    </message>
    <message>
        <source>マウス設定</source>
        <translation>Mouse</translation>
    </message>
    <message>
        <source>接続中のパッド: なし</source>
        <translation>Pads attached: none</translation>
    </message>
    <message>
        <source>接続中のパッド: %1</source>
        <translation>Pads attached: %1</translation>
    </message>
    <message>
        <source>同じボタンに複数の操作があります:
</source>
        <translation>One button has more than one job:
</translation>
    </message>
</context>
<context>
    <name>dusk::VersionPage</name>
    <message>
        <source>Duskrift 設定プログラム</source>
        <translation>Duskrift Settings Program</translation>
    </message>
    <message>
        <source>ゲーム・プログラム・グラフィック・サウンド：Duskrift 開発チーム
Game, programming, graphics and sound: the Duskrift team

この設定プログラムはゲームを終了してから使用してください。</source>
        <translation>Game, programming, graphics and sound: the Duskrift team

Use this settings program while the game is not running.</translation>
    </message>
</context>
</TS>

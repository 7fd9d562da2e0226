/*
 * Builds the settings widgets and carries their values from a RecordsFile to the screen and back,
 * without touching a file itself. For the lists the index is the stored number, so reordering
 * entries would change the meaning of saved settings. ShowRecords has to run before TakeSettings,
 * because the difficulty list is empty until then and would give -1.
 */
#include "setup/basic_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "game/play/fast_math.h"
#include "setup/page_controls.h"
#include "setup/records_texts.h"

namespace dusk {

BasicPage::BasicPage(QWidget* parent) : QWidget(parent) {
  device_ = MakeChoiceList(this, {tr("HAL(ハードウェア描画)"), tr("REF(ソフトウェア描画)")});
  SetPageTooltip(device_, tr("描画する方法を選択します\n通常HALを選択してください"));
  // Index 0 is windowed and 1 full screen, the number ShowRecords and TakeSettings exchange with
  // records.fullScreen.
  screen_ = MakeChoiceList(this, {tr("Windowモード"), tr("FullScreenモード")});
  SetPageTooltip(screen_,
                 tr("画面モードを選択します\n1024x768で作られていますので、それ以下(1024x768含む)の解像度の時は\n"
                 "Windowモードを選択してもフルスクリーンとなります。\n"
                 "画面解像度(おまけ)でそれ以下を選んだ時のみWindowモードで動作します。"));
  stars_ = MakeChoiceList(this, {tr("多い"), tr("普通"), tr("少ない"), tr("無し")});
  SetPageTooltip(stars_,
                 tr("ゲーム中及びタイトル時の星の数を指定します\n"
                 "ゲーム環境によって重いと感じたときは少なくしてください。"));
  trueColor_ = new QCheckBox(tr("フルスクリーン時32bitモードにする"), this);
  SetPageTooltip(trueColor_,
                 tr("フルスクリーン時に32bit(TrueColor)を使用する時にチェックします。\n"
                 "ハードウェアによって対応していない場合は起動時に画面作成失敗して終了する可能性があります。"));
  integerScale_ = new QCheckBox(tr("フルスクリーン時整数倍で拡大する"), this);
  SetPageTooltip(integerScale_,
                 tr("フルスクリーン時に画面を2倍、3倍…の整数倍だけで拡大する時にチェックします。\n"
                 "ドットがくっきりしますが、周りの黒い余白が広くなります。\n"
                 "チェックしない時は縦横比を保ったまま画面いっぱいに拡大します。"));
  resolution_ = MakeChoiceList(this, {tr("1024x768(標準)"), tr("800x600(少し見にくい)"),
                                      tr("640x480(ほとんど分からない)"), tr("320x240(玉砕)")});
  SetPageTooltip(resolution_,
                 tr("ゲーム解像度を選択します\n"
                 "1024x768でゲーム作成を行っているためそれ未満の解像度の場合テクスチャがぼやけ、\n"
                 "環境によっては全く見えなくなりますので注意してください。"));
  // Left empty here, since the number of entries depends on the unlock state that ShowRecords
  // receives.
  difficulty_ = new QComboBox(this);
  SetPageTooltip(difficulty_, tr("難易度を選択します"));
  language_ = MakeChoiceList(this, {tr("日本語"), tr("英語")});
  SetPageTooltip(language_, tr("タイトルメニュー時に表示する言語を選択します"));

  sse_ = new QCheckBox(tr("SSEを使う"), this);
  SetPageTooltip(sse_, tr("ルート計算及びキャスト処理にSSEを使用します。"));
  amd3DNow_ = new QCheckBox(tr("3D Now!!を使う"), this);
  SetPageTooltip(amd3DNow_, tr("ルート計算及びキャスト処理に3D Now!!を使用します。"));
  // A box the processor cannot use stays visible with its stored value, but cannot change.
  CpuFeatures cpu = ReadCpuFeatures();
  sse_->setEnabled(cpu.HasSse());
  amd3DNow_->setEnabled(cpu.Has3DNow());

  autoSaveReplay_ = new QCheckBox(tr("各ステージの最速クリア時にリプレイデータを自動保存する"), this);
  SetPageTooltip(autoSaveReplay_, tr("最速タイムの時、自動的にリプレイを保存するときにチェックします。"));
  showGhost_ = new QCheckBox(tr("最速クリア時のゴーストを表示する"), this);
  SetPageTooltip(showGhost_,
                 tr("最速リプレイのある面で、その時の自機を半透明で一緒に飛ばし、\n"
                    "目標を破壊するたびにタイム差を表示するときにチェックします。"));

  auto* form = new QFormLayout;
  form->addRow(tr("DirectXデバイス"), device_);
  form->addRow(new QLabel(tr("※グラフィックボードよっては動かない事があります"), this));
  form->addRow(tr("画面"), screen_);
  form->addRow(new QLabel(tr("※常にフルスクリーン時は60Hzです"), this));
  form->addRow(tr("背景の星の数"), stars_);
  form->addRow(trueColor_);
  form->addRow(integerScale_);
  form->addRow(tr("画面解像度(おまけ)"), resolution_);
  form->addRow(tr("難易度"), difficulty_);
  form->addRow(tr("メニュー表示"), language_);

  auto* cpuGroup = new QGroupBox(tr("計算及びキャスト最適化"), this);
  auto* cpuLayout = new QVBoxLayout(cpuGroup);
  // Adding the two boxes to this layout changes their parent from the page to cpuGroup; they are
  // still deleted with the page.
  cpuLayout->addWidget(sse_);
  cpuLayout->addWidget(amd3DNow_);
  cpuLayout->addWidget(new QLabel(tr("※両方使用可能な場合は3D Now!!が優先されます"), cpuGroup));

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(cpuGroup);
  layout->addWidget(autoSaveReplay_);
  layout->addWidget(showGhost_);
  layout->addStretch();
}

void BasicPage::ShowRecords(const RecordsFile& records) {
  // Clearing first keeps a second call from appending the entries again. The selection is lost
  // with them, so the difficulty has to be shown afterwards.
  difficulty_->clear();
  // The entries arrive as source strings that are only marked for translation, so the lookup
  // happens here, in this class's context.
  for (const std::string& entry : DifficultyEntries(records.difficultiesOpen))
    difficulty_->addItem(tr(entry.c_str()));
  ShowChoice(device_, records.renderDevice);
  ShowChoice(screen_, records.fullScreen);
  ShowChoice(stars_, records.starLevel);
  ShowFlag(trueColor_, records.trueColor);
  // Only the one value means whole steps; anything else has always filled the screen.
  integerScale_->setChecked(ScalesInWholeSteps(records));
  ShowChoice(resolution_, records.screenSize);
  // Needs the filled list, since ShowChoice checks the value against count(). With
  // difficultiesOpen 2 there are three entries: a stored 2 selects the third, a stored 3 selects
  // nothing.
  ShowChoice(difficulty_, records.difficulty);
  ShowChoice(language_, records.menuLanguage);
  ShowFlag(sse_, records.useSse);
  ShowFlag(amd3DNow_, records.use3DNow);
  ShowFlag(autoSaveReplay_, records.autoSaveBestReplay);
  showGhost_->setChecked(ShowsGhost(records));
}

void BasicPage::TakeSettings(RecordsFile& records) const {
  records.renderDevice = TakeChoice(device_);
  records.fullScreen = TakeChoice(screen_);
  records.starLevel = TakeChoice(stars_);
  records.screenSize = TakeChoice(resolution_);
  records.trueColor = TakeFlag(trueColor_);
  // Writes one of the two named values, so a different number found in the record is replaced on
  // saving.
  records.integerScale = integerScale_->isChecked() ? kScaleWholeSteps : kScaleToFill;
  records.difficulty = TakeChoice(difficulty_);
  records.menuLanguage = TakeChoice(language_);
  // A disabled box still reports its check mark, so an option this processor lacks keeps its on or
  // off state. A nonzero value other than 1 comes back as 1.
  records.useSse = TakeFlag(sse_);
  records.use3DNow = TakeFlag(amd3DNow_);
  records.autoSaveBestReplay = TakeFlag(autoSaveReplay_);
  // The field has the opposite sense of the box: checked stores 0, unchecked stores 1.
  records.ghostHidden = showGhost_->isChecked() ? 0 : 1;
}

}  // namespace dusk

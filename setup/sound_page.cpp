/*
 * Edits the volumes, the sound buffer mode and the pad and mouse mappings, and watches for
 * attached pads and for buttons given two jobs. ShowRecords and TakeSettings exchange the values
 * with a RecordsFile. Each mapping is an array of four lists indexed by job, in the order of
 * kJobLabels, and the selected index is the stored button number. A change in a list or in the
 * joypad box runs DuplicateMappings again to update the warning, and the dialog asks the same
 * method before it saves.
 */
#include "setup/sound_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/sdl/sdl_pad.h"
#include "setup/page_controls.h"

namespace dusk {
namespace {

// Volumes run from 0 to 8 in both the slider and the number field; the two ranges have to match,
// or one would clip what the other sends.
constexpr int kMaxVolume = 8;
constexpr int kPadNamesRefreshMs = 1000;
constexpr int kJoypadButtonCount = 16;
// The four jobs, as the labels of both button groups and in the duplicate warning.
constexpr std::array<const char*, 4> kJobLabels = {
    QT_TRANSLATE_NOOP("dusk::SoundPage", "加速/ｷｬﾝｾﾙ"),
    QT_TRANSLATE_NOOP("dusk::SoundPage", "攻撃/決定"),
    QT_TRANSLATE_NOOP("dusk::SoundPage", "武器選択"),
    QT_TRANSLATE_NOOP("dusk::SoundPage", "ﾒﾆｭｰ/ｷｬﾝｾﾙ"),
};

// The labels are only marked for translation in the array, so they are looked up here at run time,
// in the SoundPage context.
QString JobLabel(int job) { return SoundPage::tr(kJobLabels[job]); }

QSlider* MakeVolumeSlider(QWidget* parent) {
  auto* slider = new QSlider(Qt::Horizontal, parent);
  slider->setRange(0, kMaxVolume);
  slider->setValue(kMaxVolume);
  slider->setTickPosition(QSlider::TicksBelow);
  slider->setPageStep(1);
  return slider;
}

// The volume as a number the user can also type; it and the slider follow each other.
QSpinBox* MakeVolumeNumber(QWidget* parent, QSlider* slider) {
  auto* number = new QSpinBox(parent);
  number->setRange(0, kMaxVolume);
  number->setValue(slider->value());
  // The two connections form a loop that stops by itself: setValue emits valueChanged only when
  // the value really changes. Moving the slider to 5 sets the number to 5, which calls the slider
  // with 5 again, and nothing more is sent.
  QObject::connect(slider, &QSlider::valueChanged, number, &QSpinBox::setValue);
  QObject::connect(number, &QSpinBox::valueChanged, slider, &QSlider::setValue);
  return number;
}

// "マウス設定: 左クリック（加速/ｷｬﾝｾﾙ、攻撃/決定）" for every entry chosen by two or more jobs.
void AddDuplicates(QStringList& lines, const QString& group,
                   const std::array<QComboBox*, 4>& lists) {
  // The first list stands for all four, since MakeButtonGroup gives them the same entries.
  // Counting from 0 also means that lists without a selection, whose index is -1, are not reported
  // as sharing a button.
  for (int entry = 0; entry < lists[0]->count(); ++entry) {
    QStringList jobs;
    for (int job = 0; job < 4; ++job) {
      if (lists[job]->currentIndex() == entry) jobs << JobLabel(job);
    }
    if (jobs.size() > 1) {
      // The three texts go into one arg() call so they are replaced in a single pass; a percent
      // sign inside one of them is not taken for a placeholder.
      lines << SoundPage::tr("%1: %2（%3）")
                   .arg(group, lists[0]->itemText(entry), jobs.join(SoundPage::tr("、")));
    }
  }
}

QStringList JoypadButtonNames() {
  QStringList names;
  // The labels count from 1 but the stored index from 0, so "ボタン1" is saved as 0 and "ボタン16" as
  // 15.
  for (int i = 1; i <= kJoypadButtonCount; ++i) names << SoundPage::tr("ボタン%1").arg(i);
  return names;
}

QStringList MouseButtonNames() {
  // The order fixes the stored numbers: the seven buttons are 0 to 6 and the wheel is 7.
  return {SoundPage::tr("左クリック"),      SoundPage::tr("右クリック"),
          SoundPage::tr("中クリック"),      SoundPage::tr("4ボタンクリック"),
          SoundPage::tr("5ボタンクリック"), SoundPage::tr("6ボタンクリック"),
          SoundPage::tr("7ボタンクリック"), SoundPage::tr("ホイール")};
}

// Besides returning the box, this fills the caller's array, so it has to run before anything uses
// the lists, such as the connections in the constructor.
QGroupBox* MakeButtonGroup(QWidget* parent, const QString& title, const QStringList& entries,
                           std::array<QComboBox*, 4>& lists) {
  auto* group = new QGroupBox(title, parent);
  auto* form = new QFormLayout(group);
  for (int job = 0; job < 4; ++job) {
    lists[job] = MakeChoiceList(group, entries);
    form->addRow(JobLabel(job), lists[job]);
  }
  return group;
}

}  // namespace

SoundPage::SoundPage(QWidget* parent) : QWidget(parent) {
  musicVolume_ = MakeVolumeSlider(this);
  SetPageTooltip(musicVolume_, tr("BGM音量を設定します。"));
  musicNumber_ = MakeVolumeNumber(this, musicVolume_);
  musicMute_ = new QCheckBox(tr("ミュート"), this);
  SetPageTooltip(musicMute_, tr("背景音楽(BGM)を演奏しないときにチェックします。"));
  effectVolume_ = MakeVolumeSlider(this);
  SetPageTooltip(effectVolume_, tr("効果音音量を設定します。"));
  effectNumber_ = MakeVolumeNumber(this, effectVolume_);
  effectMute_ = new QCheckBox(tr("ミュート"), this);
  SetPageTooltip(effectMute_, tr("効果音を演奏しないときにチェックします。"));
  bufferMode_ = MakeChoiceList(this, {tr("自動判別"), tr("ハードウェアバッファ強制"), tr("ソフトウェアバッファ強制")});
  SetPageTooltip(bufferMode_,
                 tr("サウンドバッファをどう扱うかを指定します\nハードウェアバッファに対応していない\n"
                 "サウンドカードでハードウェアバッファを\n指定すると強制終了する可能性がありますので\n"
                 "注意してください"));
  useJoypad_ = new QCheckBox(tr("ジョイパッドを使う"), this);
  SetPageTooltip(useJoypad_, tr("ジョイパッドを使用するときにチェックします。"));
  // Created before the first RefreshPadNames call at the end of the constructor, which reads it.
  attachedPads_ = std::make_unique<AttachedPads>();
  padNames_ = new QLabel(this);
  padNames_->setWordWrap(true);
  SetPageTooltip(padNames_,
                 tr("標準配置のパッドのボタン番号:\n"
                 "ボタン1 A, ボタン2 B, ボタン3 X, ボタン4 Y, ボタン5 LB, ボタン6 RB,\n"
                 "ボタン7 Back, ボタン8 Start, ボタン9 左スティック押し込み, "
                 "ボタン10 右スティック押し込み,\n"
                 "ボタン11 LT, ボタン12 RT, ボタン13-16 十字キーの上・右・下・左"));

  auto* volumes = new QGridLayout;
  volumes->addWidget(new QLabel(tr("BGM音量"), this), 0, 0);
  volumes->addWidget(musicVolume_, 0, 1);
  volumes->addWidget(musicNumber_, 0, 2);
  volumes->addWidget(musicMute_, 0, 3);
  volumes->addWidget(new QLabel(tr("効果音音量"), this), 1, 0);
  volumes->addWidget(effectVolume_, 1, 1);
  volumes->addWidget(effectNumber_, 1, 2);
  volumes->addWidget(effectMute_, 1, 3);

  auto* buffer = new QFormLayout;
  buffer->addRow(tr("サウンドバッファの位置づけ"), bufferMode_);

  auto* groups = new QHBoxLayout;
  auto* padColumn = new QVBoxLayout;
  padColumn->addWidget(useJoypad_);
  padColumn->addWidget(padNames_);
  padColumn->addWidget(MakeButtonGroup(this, tr("ジョイパッド設定"), JoypadButtonNames(), padButtons_));
  groups->addLayout(padColumn);
  groups->addWidget(MakeButtonGroup(this, tr("マウス設定"), MouseButtonNames(), mouseButtons_));

  duplicateWarning_ = new QLabel(this);
  duplicateWarning_->setStyleSheet("color: #c00000;");
  duplicateWarning_->setWordWrap(true);
  duplicateWarning_->hide();
  // Connected only after both groups exist, because the arrays hold no lists before
  // MakeButtonGroup has run.
  for (QComboBox* list : padButtons_) {
    connect(list, &QComboBox::currentIndexChanged, this, &SoundPage::RefreshDuplicateWarning);
  }
  for (QComboBox* list : mouseButtons_) {
    connect(list, &QComboBox::currentIndexChanged, this, &SoundPage::RefreshDuplicateWarning);
  }
  // The joypad box counts too, since switching it decides whether the pad's duplicates are
  // reported at all.
  connect(useJoypad_, &QCheckBox::toggled, this, &SoundPage::RefreshDuplicateWarning);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(volumes);
  layout->addLayout(buffer);
  layout->addLayout(groups);
  layout->addWidget(duplicateWarning_);
  layout->addStretch();

  padTimer_ = new QTimer(this);
  connect(padTimer_, &QTimer::timeout, this, &SoundPage::RefreshPadNames);
  padTimer_->start(kPadNamesRefreshMs);
  // Fills the label at once; the timer's first tick comes only after a full second.
  RefreshPadNames();
}

// Defined here, where sdl_pad.h has made AttachedPads a complete type, which the smart pointer
// needs in order to delete it.
SoundPage::~SoundPage() = default;

void SoundPage::RefreshPadNames() {
  QStringList names;
  // The whole list is asked for again on every tick, so a pad plugged in or removed while the page
  // is open shows up within about a second.
  for (const std::string& name : attachedPads_->Names()) names << QString::fromStdString(name);
  padNames_->setText(names.isEmpty() ? tr("接続中のパッド: なし")
                                     : tr("接続中のパッド: %1").arg(names.join(", ")));
}

QStringList SoundPage::DuplicateMappings() const {
  QStringList lines;
  // Pad mappings count only while the joypad is in use, whereas the mouse is checked regardless. A
  // pad button and a mouse button with the same index are never compared with each other.
  if (useJoypad_->isChecked()) AddDuplicates(lines, tr("ジョイパッド設定"), padButtons_);
  AddDuplicates(lines, tr("マウス設定"), mouseButtons_);
  return lines;
}

void SoundPage::RefreshDuplicateWarning() {
  QStringList lines = DuplicateMappings();
  duplicateWarning_->setText(tr("同じボタンに複数の操作があります:\n") + lines.join("\n"));
  duplicateWarning_->setVisible(!lines.isEmpty());
}

void SoundPage::ShowRecords(const RecordsFile& records) {
  // The slider limits the value to its range, so a stored 12 shows as 8 and is saved as 8. The
  // number field follows through its connection and is not set here.
  musicVolume_->setValue(records.musicVolume);
  // The record stores "on" while the box means "mute", so the sense is turned round here and back
  // again in TakeSettings.
  ShowFlag(musicMute_, records.musicOn == 0);
  effectVolume_->setValue(records.effectVolume);
  ShowFlag(effectMute_, records.effectsOn == 0);
  ShowChoice(bufferMode_, records.soundBufferMode);
  ShowFlag(useJoypad_, records.useJoypad);
  // Both arrays follow the order of kJobLabels: accelerate, attack, weapon, menu. TakeSettings
  // uses the same positions 0 to 3, so a new order has to be applied in all these places.
  const std::int32_t pad[4] = {records.padAccelButton, records.padAttackButton,
                               records.padWeaponButton, records.padMenuButton};
  const std::int32_t mouse[4] = {records.mouseAccelButton, records.mouseAttackButton,
                                 records.mouseWeaponButton, records.mouseMenuButton};
  for (int job = 0; job < 4; ++job) {
    // A stored number outside the list leaves it without a selection, and TakeSettings then writes
    // -1 unless the user picks an entry.
    ShowChoice(padButtons_[job], pad[job]);
    ShowChoice(mouseButtons_[job], mouse[job]);
  }
}

void SoundPage::TakeSettings(RecordsFile& records) const {
  records.musicVolume = musicVolume_->value();
  records.musicOn = musicMute_->isChecked() ? 0 : 1;
  records.effectVolume = effectVolume_->value();
  records.effectsOn = effectMute_->isChecked() ? 0 : 1;
  records.soundBufferMode = TakeChoice(bufferMode_);
  // Only the flag depends on the joypad box; the pad mappings below are stored even when it is
  // off, so they are still there when it is switched on again.
  records.useJoypad = TakeFlag(useJoypad_);
  records.padAccelButton = TakeChoice(padButtons_[0]);
  records.padAttackButton = TakeChoice(padButtons_[1]);
  records.padWeaponButton = TakeChoice(padButtons_[2]);
  records.padMenuButton = TakeChoice(padButtons_[3]);
  records.mouseAccelButton = TakeChoice(mouseButtons_[0]);
  records.mouseAttackButton = TakeChoice(mouseButtons_[1]);
  records.mouseWeaponButton = TakeChoice(mouseButtons_[2]);
  records.mouseMenuButton = TakeChoice(mouseButtons_[3]);
}

}  // namespace dusk

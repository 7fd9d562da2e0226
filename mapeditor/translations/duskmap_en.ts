<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>DefeatCodes</name>
    <message>
        <source>%1:%2秒後に表示</source>
        <translation>%1:appears after %2 s</translation>
    </message>
    <message>
        <source>0:敵消滅</source>
        <translation>0:enemy vanishes</translation>
    </message>
    <message>
        <source>1:倒された位置</source>
        <translation>1:where defeated</translation>
    </message>
    <message>
        <source>2:元データ</source>
        <translation>2:at its own cell</translation>
    </message>
    <message>
        <source>3:ミッションクリア条件１</source>
        <translation>3:mission clear target</translation>
    </message>
    <message>
        <source>4：ペナルティ+1</source>
        <translation>4:penalty +1</translation>
    </message>
    <message>
        <source>5：</source>
        <translation>5:</translation>
    </message>
    <message>
        <source>6：</source>
        <translation>6:</translation>
    </message>
    <message>
        <source>7：</source>
        <translation>7:</translation>
    </message>
    <message>
        <source>8：</source>
        <translation>8:</translation>
    </message>
    <message>
        <source>9：ゲームオーバー</source>
        <translation>9:game over</translation>
    </message>
</context>
<context>
    <name>EnemyPartTable</name>
    <message>
        <source>地上：倉庫</source>
        <translation>Ground: warehouse</translation>
    </message>
    <message>
        <source>地上：タンク１</source>
        <translation>Ground: tank 1</translation>
    </message>
    <message>
        <source>地上タンク２</source>
        <translation>Ground tank 2</translation>
    </message>
    <message>
        <source>地上：基地</source>
        <translation>Ground: base</translation>
    </message>
    <message>
        <source>地上：砲台座</source>
        <translation>Ground: gun mount</translation>
    </message>
    <message>
        <source>地上：車</source>
        <translation>Ground: car</translation>
    </message>
    <message>
        <source>地上：ジャンプ</source>
        <translation>Ground: jumper</translation>
    </message>
    <message>
        <source>地上：ホバー</source>
        <translation>Ground: hover</translation>
    </message>
    <message>
        <source>地上：車&#x3000;追尾</source>
        <translation>Ground: car, tracking</translation>
    </message>
    <message>
        <source>地上：ジャンプ&#x3000;追尾</source>
        <translation>Ground: jumper, tracking</translation>
    </message>
    <message>
        <source>地上：ホバー&#x3000;追尾</source>
        <translation>Ground: hover, tracking</translation>
    </message>
    <message>
        <source>地上：ジャンプ高&#x3000;追速２</source>
        <translation>Ground: high jumper, chase speed 2</translation>
    </message>
    <message>
        <source>地上：常にジャンプ高&#x3000;追速３</source>
        <translation>Ground: always jumps high, chase speed 3</translation>
    </message>
    <message>
        <source>飛行：固定</source>
        <translation>Air: fixed</translation>
    </message>
    <message>
        <source>飛行：固定右回転</source>
        <translation>Air: fixed, turning right</translation>
    </message>
    <message>
        <source>飛行：回転右追尾速３</source>
        <translation>Air: turning right, tracking speed 3</translation>
    </message>
    <message>
        <source>飛行：回転左追尾加速５</source>
        <translation>Air: turning left, tracking acceleration 5</translation>
    </message>
    <message>
        <source>飛行：上下移動&#x3000;速２</source>
        <translation>Air: up and down, speed 2</translation>
    </message>
    <message>
        <source>飛行：上下移動&#x3000;速４</source>
        <translation>Air: up and down, speed 4</translation>
    </message>
    <message>
        <source>飛行：左右移動&#x3000;速１</source>
        <translation>Air: left and right, speed 1</translation>
    </message>
    <message>
        <source>飛行：左右移動&#x3000;速３</source>
        <translation>Air: left and right, speed 3</translation>
    </message>
    <message>
        <source>飛行：追尾速１</source>
        <translation>Air: tracking, speed 1</translation>
    </message>
    <message>
        <source>飛行：追尾速２</source>
        <translation>Air: tracking, speed 2</translation>
    </message>
    <message>
        <source>飛行：追尾速３</source>
        <translation>Air: tracking, speed 3</translation>
    </message>
    <message>
        <source>飛行：追尾速４</source>
        <translation>Air: tracking, speed 4</translation>
    </message>
    <message>
        <source>飛行：追尾速５</source>
        <translation>Air: tracking, speed 5</translation>
    </message>
    <message>
        <source>飛行：追尾速６</source>
        <translation>Air: tracking, speed 6</translation>
    </message>
    <message>
        <source>飛行：追尾速７</source>
        <translation>Air: tracking, speed 7</translation>
    </message>
    <message>
        <source>飛行：一定速２</source>
        <translation>Air: steady speed 2</translation>
    </message>
    <message>
        <source>飛行：一定速４</source>
        <translation>Air: steady speed 4</translation>
    </message>
    <message>
        <source>飛行：一定速６</source>
        <translation>Air: steady speed 6</translation>
    </message>
    <message>
        <source>飛行：逃げ速３</source>
        <translation>Air: fleeing, speed 3</translation>
    </message>
    <message>
        <source>飛行：逃げ速５</source>
        <translation>Air: fleeing, speed 5</translation>
    </message>
    <message>
        <source>攻撃：通常-自機1速１連</source>
        <translation>Attack: normal at player, speed 1, x1</translation>
    </message>
    <message>
        <source>攻撃：通常-自機1速２連</source>
        <translation>Attack: normal at player, speed 1, x2</translation>
    </message>
    <message>
        <source>攻撃：通常-自機2速２連</source>
        <translation>Attack: normal at player, speed 2, x2</translation>
    </message>
    <message>
        <source>攻撃：通常-自機2速３連</source>
        <translation>Attack: normal at player, speed 2, x3</translation>
    </message>
    <message>
        <source>攻撃：通常-自機3速２連</source>
        <translation>Attack: normal at player, speed 3, x2</translation>
    </message>
    <message>
        <source>攻撃：通常-自機3速４連</source>
        <translation>Attack: normal at player, speed 3, x4</translation>
    </message>
    <message>
        <source>攻撃：通常-自機4速３連</source>
        <translation>Attack: normal at player, speed 4, x3</translation>
    </message>
    <message>
        <source>攻撃：ミサイル-上１連</source>
        <translation>Attack: missile up, x1</translation>
    </message>
    <message>
        <source>攻撃：ミサイル-左１連</source>
        <translation>Attack: missile left, x1</translation>
    </message>
    <message>
        <source>攻撃：ミサイル-右１連</source>
        <translation>Attack: missile right, x1</translation>
    </message>
    <message>
        <source>攻撃：ミサイル-左上３連</source>
        <translation>Attack: missile up-left, x3</translation>
    </message>
    <message>
        <source>攻撃：ミサイル-右上３連</source>
        <translation>Attack: missile up-right, x3</translation>
    </message>
    <message>
        <source>攻撃：ミサイル-左下３連</source>
        <translation>Attack: missile down-left, x3</translation>
    </message>
    <message>
        <source>攻撃：ミサイル-右下３連</source>
        <translation>Attack: missile down-right, x3</translation>
    </message>
    <message>
        <source>攻撃：ミサイル-自機３連</source>
        <translation>Attack: missile at player, x3</translation>
    </message>
    <message>
        <source>攻撃：ミサイル-右回転(２秒）</source>
        <translation>Attack: missile, turning right (2 s)</translation>
    </message>
    <message>
        <source>攻撃：ツイン-自機３連１速</source>
        <translation>Attack: twin at player, x3, speed 1</translation>
    </message>
    <message>
        <source>攻撃：ツイン-自機３連２速</source>
        <translation>Attack: twin at player, x3, speed 2</translation>
    </message>
    <message>
        <source>攻撃：ツイン-自機２連３速</source>
        <translation>Attack: twin at player, x2, speed 3</translation>
    </message>
    <message>
        <source>攻撃：ツイン-自機２連４速</source>
        <translation>Attack: twin at player, x2, speed 4</translation>
    </message>
    <message>
        <source>攻撃：反射-自機５連２速</source>
        <translation>Attack: bouncing at player, x5, speed 2</translation>
    </message>
    <message>
        <source>攻撃：反射-自機５連４速</source>
        <translation>Attack: bouncing at player, x5, speed 4</translation>
    </message>
    <message>
        <source>攻撃：通常-自機２０連２速</source>
        <translation>Attack: normal at player, x20, speed 2</translation>
    </message>
    <message>
        <source>攻撃：通常-自機２０連４速</source>
        <translation>Attack: normal at player, x20, speed 4</translation>
    </message>
    <message>
        <source>攻撃：レーザー左</source>
        <translation>Attack: laser left</translation>
    </message>
    <message>
        <source>攻撃：レーザー右</source>
        <translation>Attack: laser right</translation>
    </message>
    <message>
        <source>攻撃：レーザー上</source>
        <translation>Attack: laser up</translation>
    </message>
    <message>
        <source>攻撃：レーザー下</source>
        <translation>Attack: laser down</translation>
    </message>
    <message>
        <source>攻撃：レーザー自機</source>
        <translation>Attack: laser at player</translation>
    </message>
    <message>
        <source>攻撃：極太自機</source>
        <translation>Attack: heavy beam at player</translation>
    </message>
    <message>
        <source>攻撃：極太左</source>
        <translation>Attack: heavy beam left</translation>
    </message>
    <message>
        <source>攻撃：極太右</source>
        <translation>Attack: heavy beam right</translation>
    </message>
    <message>
        <source>攻撃：極太上</source>
        <translation>Attack: heavy beam up</translation>
    </message>
    <message>
        <source>攻撃：極太下</source>
        <translation>Attack: heavy beam down</translation>
    </message>
    <message>
        <source>攻撃：小ウェーブ１０連</source>
        <translation>Attack: small wave x10</translation>
    </message>
    <message>
        <source>攻撃：中ウェーブ１０連</source>
        <translation>Attack: medium wave x10</translation>
    </message>
    <message>
        <source>攻撃：大ウェーブ１０連</source>
        <translation>Attack: large wave x10</translation>
    </message>
    <message>
        <source>攻撃：爆弾３連</source>
        <translation>Attack: bombs x3</translation>
    </message>
    <message>
        <source>攻撃：爆撃</source>
        <translation>Attack: bombing</translation>
    </message>
    <message>
        <source>攻撃：爆弾５連重力</source>
        <translation>Attack: bombs x5, gravity</translation>
    </message>
    <message>
        <source>攻撃：３WAY１連１速</source>
        <translation>Attack: 3-way x1, speed 1</translation>
    </message>
    <message>
        <source>攻撃：３WAY１連２速</source>
        <translation>Attack: 3-way x1, speed 2</translation>
    </message>
    <message>
        <source>攻撃：３WAY１連３速</source>
        <translation>Attack: 3-way x1, speed 3</translation>
    </message>
    <message>
        <source>攻撃：３WAY１連４速</source>
        <translation>Attack: 3-way x1, speed 4</translation>
    </message>
    <message>
        <source>攻撃：４WAY１連１速</source>
        <translation>Attack: 4-way x1, speed 1</translation>
    </message>
    <message>
        <source>攻撃：４WAY１連２速</source>
        <translation>Attack: 4-way x1, speed 2</translation>
    </message>
    <message>
        <source>攻撃：４WAY１連３速</source>
        <translation>Attack: 4-way x1, speed 3</translation>
    </message>
    <message>
        <source>攻撃：４WAY１連４速</source>
        <translation>Attack: 4-way x1, speed 4</translation>
    </message>
    <message>
        <source>攻撃：５WAY１連１速</source>
        <translation>Attack: 5-way x1, speed 1</translation>
    </message>
    <message>
        <source>攻撃：５WAY１連２速</source>
        <translation>Attack: 5-way x1, speed 2</translation>
    </message>
    <message>
        <source>攻撃：５WAY１連３速</source>
        <translation>Attack: 5-way x1, speed 3</translation>
    </message>
    <message>
        <source>攻撃：５WAY１連４速</source>
        <translation>Attack: 5-way x1, speed 4</translation>
    </message>
    <message>
        <source>攻撃：８WAY１連１速</source>
        <translation>Attack: 8-way x1, speed 1</translation>
    </message>
    <message>
        <source>攻撃：８WAY１連２速</source>
        <translation>Attack: 8-way x1, speed 2</translation>
    </message>
    <message>
        <source>攻撃：８WAY１連３速</source>
        <translation>Attack: 8-way x1, speed 3</translation>
    </message>
    <message>
        <source>攻撃：８WAY１連４速</source>
        <translation>Attack: 8-way x1, speed 4</translation>
    </message>
    <message>
        <source>攻撃：８WAY１２連２速右回転</source>
        <translation>Attack: 8-way x12, speed 2, turning right</translation>
    </message>
    <message>
        <source>攻撃：８WAY１２連２速左回転</source>
        <translation>Attack: 8-way x12, speed 2, turning left</translation>
    </message>
    <message>
        <source>攻撃：８WAY１２連４速右回転</source>
        <translation>Attack: 8-way x12, speed 4, turning right</translation>
    </message>
    <message>
        <source>攻撃：８WAY１２連４速左回転</source>
        <translation>Attack: 8-way x12, speed 4, turning left</translation>
    </message>
    <message>
        <source>攻撃：ﾊﾞﾗﾂｷ５連１速</source>
        <translation>Attack: scattered x5, speed 1</translation>
    </message>
    <message>
        <source>攻撃：ﾊﾞﾗﾂｷ６連２速</source>
        <translation>Attack: scattered x6, speed 2</translation>
    </message>
    <message>
        <source>攻撃：ﾊﾞﾗﾂｷ７連３速</source>
        <translation>Attack: scattered x7, speed 3</translation>
    </message>
    <message>
        <source>攻撃：ﾊﾞﾗﾂｷ８連４速</source>
        <translation>Attack: scattered x8, speed 4</translation>
    </message>
    <message>
        <source>攻撃：誘導ミサイル３連 間隔長い</source>
        <translation>Attack: guided missiles x3, long gaps</translation>
    </message>
    <message>
        <source>攻撃：誘導ミサイル３連 間隔中間</source>
        <translation>Attack: guided missiles x3, medium gaps</translation>
    </message>
    <message>
        <source>攻撃：誘導ミサイル３連 間隔短い</source>
        <translation>Attack: guided missiles x3, short gaps</translation>
    </message>
    <message>
        <source>攻撃：反射弾3連1速&#x3000;向き７</source>
        <translation>Attack: bouncing shots x3, speed 1, direction 7</translation>
    </message>
    <message>
        <source>攻撃：反射弾3連1速&#x3000;向き９</source>
        <translation>Attack: bouncing shots x3, speed 1, direction 9</translation>
    </message>
    <message>
        <source>攻撃：反射弾3連2速&#x3000;向き７</source>
        <translation>Attack: bouncing shots x3, speed 2, direction 7</translation>
    </message>
    <message>
        <source>攻撃：反射弾3連2速&#x3000;向き９</source>
        <translation>Attack: bouncing shots x3, speed 2, direction 9</translation>
    </message>
    <message>
        <source>攻撃：反射弾3連3速&#x3000;向き７</source>
        <translation>Attack: bouncing shots x3, speed 3, direction 7</translation>
    </message>
    <message>
        <source>攻撃：反射弾3連3速&#x3000;向き９</source>
        <translation>Attack: bouncing shots x3, speed 3, direction 9</translation>
    </message>
    <message>
        <source>攻撃：反射弾3連4速&#x3000;向き７</source>
        <translation>Attack: bouncing shots x3, speed 4, direction 7</translation>
    </message>
    <message>
        <source>攻撃：反射弾3連4速&#x3000;向き９</source>
        <translation>Attack: bouncing shots x3, speed 4, direction 9</translation>
    </message>
    <message>
        <source>防御：HP半分</source>
        <translation>Defence: HP half</translation>
    </message>
    <message>
        <source>防御：HP2倍</source>
        <translation>Defence: HP x2</translation>
    </message>
    <message>
        <source>防御：HP4倍</source>
        <translation>Defence: HP x4</translation>
    </message>
    <message>
        <source>防御：HP8倍</source>
        <translation>Defence: HP x8</translation>
    </message>
    <message>
        <source>防御：全方向(対MG+2W）</source>
        <translation>Defence: all directions (vs MG + 2-way)</translation>
    </message>
    <message>
        <source>防御：左回転&#x3000;上左右(全種）</source>
        <translation>Defence: turning left, top/left/right (all kinds)</translation>
    </message>
    <message>
        <source>防御：左右方向のみ（全種）</source>
        <translation>Defence: left and right only (all kinds)</translation>
    </message>
    <message>
        <source>防御：上下方向のみ（全種）</source>
        <translation>Defence: top and bottom only (all kinds)</translation>
    </message>
    <message>
        <source>防御：右回転（上下・全種）</source>
        <translation>Defence: turning right (top/bottom, all kinds)</translation>
    </message>
    <message>
        <source>防御：自機方向（上・全種）</source>
        <translation>Defence: towards player (top, all kinds)</translation>
    </message>
    <message>
        <source>■予備■</source>
        <translation>(spare)</translation>
    </message>
    <message>
        <source>M補給アイテム所持(絵だけ）</source>
        <translation>M supply item carried (picture only)</translation>
    </message>
    <message>
        <source>H補給アイテム所持(絵だけ）</source>
        <translation>H supply item carried (picture only)</translation>
    </message>
    <message>
        <source>E補給アイテム所持(絵だけ）</source>
        <translation>E supply item carried (picture only)</translation>
    </message>
    <message>
        <source>D修復アイテム所持(絵だけ）</source>
        <translation>D repair item carried (picture only)</translation>
    </message>
    <message>
        <source>M補給アイテム</source>
        <translation>M supply item</translation>
    </message>
    <message>
        <source>H補給アイテム</source>
        <translation>H supply item</translation>
    </message>
    <message>
        <source>E補給アイテム</source>
        <translation>E supply item</translation>
    </message>
    <message>
        <source>D修復アイテム</source>
        <translation>D repair item</translation>
    </message>
    <message>
        <source>何もなし</source>
        <translation>Nothing</translation>
    </message>
</context>
<context>
    <name>PartLabels</name>
    <message>
        <source>地上p</source>
        <translation>Ground</translation>
    </message>
    <message>
        <source>空中p</source>
        <translation>Air</translation>
    </message>
    <message>
        <source>攻撃p</source>
        <translation>Attack</translation>
    </message>
    <message>
        <source>防御p</source>
        <translation>Defence</translation>
    </message>
    <message>
        <source>耐久p</source>
        <translation>Durability</translation>
    </message>
    <message>
        <source>ミサイル補給</source>
        <translation>Missile supply</translation>
    </message>
    <message>
        <source>ホーミング補給</source>
        <translation>Homing supply</translation>
    </message>
    <message>
        <source>エネルギー補給</source>
        <translation>Energy supply</translation>
    </message>
    <message>
        <source>ダメージ減少（リペア）</source>
        <translation>Damage repair</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>None</translation>
    </message>
    <message>
        <source>自機</source>
        <translation>Player</translation>
    </message>
    <message>
        <source>左下</source>
        <translation>Down-left</translation>
    </message>
    <message>
        <source>下</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>右下</source>
        <translation>Down-right</translation>
    </message>
    <message>
        <source>左</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>右回</source>
        <translation>Clockwise</translation>
    </message>
    <message>
        <source>右</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>左上</source>
        <translation>Up-left</translation>
    </message>
    <message>
        <source>上</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>右上</source>
        <translation>Up-right</translation>
    </message>
    <message>
        <source>左回</source>
        <translation>Anticlockwise</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>反転なし</source>
        <translation>No flip</translation>
    </message>
    <message>
        <source>スタート時に上に地形があると、キャラを上下反転する。</source>
        <translation>Flips upside down when terrain is above it at the start.</translation>
    </message>
    <message>
        <source>スタート時に左に地形があると、キャラを左右反転する。</source>
        <translation>Flips left to right when terrain is left of it at the start.</translation>
    </message>
    <message>
        <source>貫通</source>
        <translation>Pass through</translation>
    </message>
    <message>
        <source>反転</source>
        <translation>Turn back</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>しない</source>
        <translation>No</translation>
    </message>
    <message>
        <source>する</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>逃げる</source>
        <translation>Flee</translation>
    </message>
    <message>
        <source>一定距離</source>
        <translation>Keep distance</translation>
    </message>
    <message>
        <source>地表右</source>
        <translation>Surface right</translation>
    </message>
    <message>
        <source>地表左</source>
        <translation>Surface left</translation>
    </message>
    <message>
        <source>10%</source>
        <translation>10%</translation>
    </message>
    <message>
        <source>20%</source>
        <translation>20%</translation>
    </message>
    <message>
        <source>30%</source>
        <translation>30%</translation>
    </message>
    <message>
        <source>40%</source>
        <translation>40%</translation>
    </message>
    <message>
        <source>50%</source>
        <translation>50%</translation>
    </message>
    <message>
        <source>60%</source>
        <translation>60%</translation>
    </message>
    <message>
        <source>70%</source>
        <translation>70%</translation>
    </message>
    <message>
        <source>80%</source>
        <translation>80%</translation>
    </message>
    <message>
        <source>90%</source>
        <translation>90%</translation>
    </message>
    <message>
        <source>常</source>
        <translation>Always</translation>
    </message>
    <message>
        <source>10%倍</source>
        <translation>10% high</translation>
    </message>
    <message>
        <source>20%倍</source>
        <translation>20% high</translation>
    </message>
    <message>
        <source>30%倍</source>
        <translation>30% high</translation>
    </message>
    <message>
        <source>40%倍</source>
        <translation>40% high</translation>
    </message>
    <message>
        <source>50%倍</source>
        <translation>50% high</translation>
    </message>
    <message>
        <source>60%倍</source>
        <translation>60% high</translation>
    </message>
    <message>
        <source>70%倍</source>
        <translation>70% high</translation>
    </message>
    <message>
        <source>80%倍</source>
        <translation>80% high</translation>
    </message>
    <message>
        <source>90%倍</source>
        <translation>90% high</translation>
    </message>
    <message>
        <source>常倍</source>
        <translation>Always high</translation>
    </message>
    <message>
        <source>1倍加速</source>
        <translation>1x acceleration</translation>
    </message>
    <message>
        <source>2倍加速</source>
        <translation>2x acceleration</translation>
    </message>
    <message>
        <source>3倍加速</source>
        <translation>3x acceleration</translation>
    </message>
    <message>
        <source>無制限</source>
        <translation>Unlimited</translation>
    </message>
    <message>
        <source>1.000</source>
        <translation>1.000</translation>
    </message>
    <message>
        <source>2.000</source>
        <translation>2.000</translation>
    </message>
    <message>
        <source>3.000</source>
        <translation>3.000</translation>
    </message>
    <message>
        <source>4.000</source>
        <translation>4.000</translation>
    </message>
    <message>
        <source>5.000</source>
        <translation>5.000</translation>
    </message>
    <message>
        <source>6.000</source>
        <translation>6.000</translation>
    </message>
    <message>
        <source>7.000</source>
        <translation>7.000</translation>
    </message>
    <message>
        <source>8.000</source>
        <translation>8.000</translation>
    </message>
    <message>
        <source>9.000</source>
        <translation>9.000</translation>
    </message>
    <message>
        <source>上下</source>
        <translation>Up/down</translation>
    </message>
    <message>
        <source>上左右</source>
        <translation>Up/left/right</translation>
    </message>
    <message>
        <source>全方向</source>
        <translation>All directions</translation>
    </message>
    <message>
        <source>マシンガン＆２WAY</source>
        <translation>MG &amp; 2-way</translation>
    </message>
    <message>
        <source>ホーミング</source>
        <translation>Homing</translation>
    </message>
    <message>
        <source>マシンガン＆２WAY＆ホーミング</source>
        <translation>MG &amp; 2-way &amp; homing</translation>
    </message>
    <message>
        <source>ミサイル＆機雷（爆発</source>
        <translation>Missiles &amp; mines (blasts)</translation>
    </message>
    <message>
        <source>マシンガン＆２WAY＆ミサイル＆機雷（爆発</source>
        <translation>MG &amp; 2-way &amp; missiles &amp; mines (blasts)</translation>
    </message>
    <message>
        <source>ホーミング＆ミサイル＆機雷（爆発</source>
        <translation>Homing &amp; missiles &amp; mines (blasts)</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>All</translation>
    </message>
    <message>
        <source>1倍</source>
        <translation>x1</translation>
    </message>
    <message>
        <source>半分</source>
        <translation>Half</translation>
    </message>
    <message>
        <source>2倍</source>
        <translation>x2</translation>
    </message>
    <message>
        <source>3倍</source>
        <translation>x3</translation>
    </message>
    <message>
        <source>4倍</source>
        <translation>x4</translation>
    </message>
    <message>
        <source>5倍</source>
        <translation>x5</translation>
    </message>
    <message>
        <source>6倍</source>
        <translation>x6</translation>
    </message>
    <message>
        <source>7倍</source>
        <translation>x7</translation>
    </message>
    <message>
        <source>8倍</source>
        <translation>x8</translation>
    </message>
</context>
<context>
    <name>dusk::CMainFrame</name>
    <message>
        <source>ファイル(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>新規作成(&amp;N)</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>ステージデータ読み込み(ロード)(&amp;L)</source>
        <translation>&amp;Load Stage Data...</translation>
    </message>
    <message>
        <source>上書き保存(&amp;W)</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>ステージデータ書き込み(セーブ)(&amp;S)</source>
        <translation>Save Stage Data &amp;As...</translation>
    </message>
    <message>
        <source>終了(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>編集(&amp;E)</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>元に戻す(&amp;U)</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>やり直し(&amp;R)</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>ブラシ(&amp;B)	B</source>
        <translation>&amp;Brush	B</translation>
    </message>
    <message>
        <source>矩形塗り(&amp;G)	R  (Alt+ドラッグ)</source>
        <translation>Rectan&amp;gle	R  (Alt+drag)</translation>
    </message>
    <message>
        <source>塗りつぶし(&amp;P)	F</source>
        <translation>&amp;Paint Fill	F</translation>
    </message>
    <message>
        <source>表示(&amp;V)</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>拡大(&amp;I)</source>
        <translation>Zoom &amp;In</translation>
    </message>
    <message>
        <source>縮小(&amp;O)</source>
        <translation>Zoom &amp;Out</translation>
    </message>
    <message>
        <source>設定(&amp;I)</source>
        <translation>&amp;Settings</translation>
    </message>
    <message>
        <source>自機初期位置(&amp;J)</source>
        <translation>Player &amp;Start Position</translation>
    </message>
    <message>
        <source>設定画面表示(&amp;C)</source>
        <translation>&amp;Map Settings...</translation>
    </message>
    <message>
        <source>配置(&amp;D)</source>
        <translation>&amp;Placement</translation>
    </message>
    <message>
        <source>敵/アイテムの設置(&amp;T)</source>
        <translation>Place &amp;Enemies/Items</translation>
    </message>
    <message>
        <source>無題</source>
        <translation>Untitled</translation>
    </message>
</context>
<context>
    <name>dusk::EditArea</name>
    <message>
        <source>矩形(R)</source>
        <translation>Rectangle (R)</translation>
    </message>
    <message>
        <source>塗りつぶし(F)</source>
        <translation>Fill (F)</translation>
    </message>
    <message>
        <source>ブラシ(B)</source>
        <translation>Brush (B)</translation>
    </message>
    <message>
        <source>Ctrl+で敵配置・編集</source>
        <translation>Ctrl+click: place/edit enemy</translation>
    </message>
    <message>
        <source>Shift+で敵削除</source>
        <translation>Shift+click: delete enemy</translation>
    </message>
    <message>
        <source>X:%3lld Y:%3lld MAP位置</source>
        <translation>X:%3lld Y:%3lld map cell</translation>
    </message>
    <message>
        <source>パーツ番号 %3d</source>
        <translation>Chip %3d</translation>
    </message>
    <message>
        <source>X:%3d(～%3lld) Y:%3d(～%3lld)</source>
        <translation>X:%3d(-%3lld) Y:%3d(-%3lld)</translation>
    </message>
    <message>
        <source>スタート位置:X:%3d Y:%3d</source>
        <translation>Start:X:%3d Y:%3d</translation>
    </message>
    <message>
        <source>マップサイズ:X:1-%d Y:1-%d</source>
        <translation>Map size:X:1-%d Y:1-%d</translation>
    </message>
    <message>
        <source>選択中のパーツ番号 %3d</source>
        <translation>Selected chip %3d</translation>
    </message>
    <message>
        <source>編集単位 %dx%dマス単位</source>
        <translation>Brush %dx%d cells</translation>
    </message>
    <message>
        <source>表示 %1  道具 %2</source>
        <translation>Zoom %1  Tool %2</translation>
    </message>
    <message>
        <source>画像なし: %1</source>
        <translation>Missing pictures: %1</translation>
    </message>
    <message>
        <source>スタート地点となる場所をクリックしてください</source>
        <translation>Click the start position</translation>
    </message>
    <message>
        <source>敵を配置する位置または編集する敵をクリックしてください</source>
        <translation>Click where to place an enemy, or an enemy to edit</translation>
    </message>
    <message>
        <source>新しく配置し直す敵の位置をクリックしてください</source>
        <translation>Click the enemy&apos;s new position</translation>
    </message>
    <message>
        <source>削除したい敵をクリックしてください</source>
        <translation>Click the enemy to delete</translation>
    </message>
    <message>
        <source>敵番号:%1[%2]
コメント:%3</source>
        <translation>Enemy %1 [%2]
Comment: %3</translation>
    </message>
</context>
<context>
    <name>dusk::EditorSession</name>
    <message>
        <source>原因不明</source>
        <translation>unknown reason</translation>
    </message>
    <message>
        <source>%1
という名前では保存できません（プレビュー画像またはコメントのファイル名がマップ自身と重なるか、別のフォルダになります）。</source>
        <translation>%1
cannot be used as a name (the preview picture&apos;s or the comment file&apos;s name would be the map&apos;s own or lie in another folder).</translation>
    </message>
    <message>
        <source>%1
（%2）</source>
        <translation>%1
(%2)</translation>
    </message>
    <message>
        <source>ファイルを書き込めませんでした。

%1</source>
        <translation>The files could not be written.

%1</translation>
    </message>
    <message>
        <source>%1
はマップファイルではないか、壊れています。
大きさが %2 バイトです（マップファイルは %3 バイト）。
編集中のマップはそのままです。</source>
        <translation>%1
is not a map file, or it is damaged.
It has %2 bytes (a map file has %3).
The map being edited is unchanged.</translation>
    </message>
    <message>
        <source>%1
を読み込めませんでした（%2）。
編集中のマップはそのままです。</source>
        <translation>%1
could not be read (%2).
The map being edited is unchanged.</translation>
    </message>
    <message>
        <source>敵は%1個までしか配置できません。コピーできませんでした。</source>
        <translation>No more than %1 enemies can be placed. The copy was not made.</translation>
    </message>
</context>
<context>
    <name>dusk::EnemyDataDialog</name>
    <message>
        <source>ここには敵の名前や性質などをメモ書きする欄でツール上のみの情報です</source>
        <translation>A note on the enemy&apos;s name or nature, kept for the editor only</translation>
    </message>
    <message>
        <source>初期配置時非表示(倒したら出てくる敵などに設定)</source>
        <translation>Hidden at start (for enemies that appear when another is defeated)</translation>
    </message>
    <message>
        <source>▲ 加える(&amp;A)</source>
        <translation>▲ &amp;Add</translation>
    </message>
    <message>
        <source>▼ 外す(&amp;R)</source>
        <translation>▼ &amp;Remove</translation>
    </message>
    <message>
        <source>座標移動</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>削除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>ｷｬﾝｾﾙ</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>敵データ作成:敵番号:%1</source>
        <translation>New Enemy: Number %1</translation>
    </message>
    <message>
        <source>敵データ編集:敵番号:%1</source>
        <translation>Edit Enemy: Number %1</translation>
    </message>
    <message>
        <source>敵名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>倒した後</source>
        <translation>When defeated</translation>
    </message>
    <message>
        <source>パーツ設定</source>
        <translation>Chosen parts</translation>
    </message>
    <message>
        <source>パーツ一覧</source>
        <translation>All parts</translation>
    </message>
    <message>
        <source>選んだパーツの詳細</source>
        <translation>Selected part</translation>
    </message>
    <message>
        <source>基本設定</source>
        <translation>Basics</translation>
    </message>
    <message>
        <source>マップファイルに保存できない文字があります: %1</source>
        <translation>Characters a map file cannot store: %1</translation>
    </message>
</context>
<context>
    <name>dusk::EnemyListDialog</name>
    <message>
        <source>新規作成</source>
        <translation>New</translation>
    </message>
    <message>
        <source>ｷｬﾝｾﾙ</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>敵配置</source>
        <translation>Place Enemy</translation>
    </message>
    <message>
        <source>敵番号取得</source>
        <translation>Choose Enemy Number</translation>
    </message>
</context>
<context>
    <name>dusk::ListColumns</name>
    <message>
        <source>番号</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>敵種別</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>コメント</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>表示向</source>
        <translation>Facing</translation>
    </message>
    <message>
        <source>サイズ</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>当り判定</source>
        <translation>Hit size</translation>
    </message>
    <message>
        <source>接地反転</source>
        <translation>Flip at start</translation>
    </message>
    <message>
        <source>回転速度</source>
        <translation>Spin</translation>
    </message>
    <message>
        <source>◆</source>
        <translation>◆</translation>
    </message>
    <message>
        <source>地形横</source>
        <translation>Terrain side</translation>
    </message>
    <message>
        <source>地形</source>
        <translation>Terrain</translation>
    </message>
    <message>
        <source>重力</source>
        <translation>Gravity</translation>
    </message>
    <message>
        <source>接地移動</source>
        <translation>Ground move</translation>
    </message>
    <message>
        <source>自機追尾</source>
        <translation>Tracking</translation>
    </message>
    <message>
        <source>地表移動</source>
        <translation>Surface move</translation>
    </message>
    <message>
        <source>ｼﾞｬﾝﾌﾟ</source>
        <translation>Jump</translation>
    </message>
    <message>
        <source>初期移方</source>
        <translation>Start dir.</translation>
    </message>
    <message>
        <source>速度</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>加速</source>
        <translation>Accel.</translation>
    </message>
    <message>
        <source>最高速度</source>
        <translation>Top speed</translation>
    </message>
    <message>
        <source>弾番号</source>
        <translation>Shot no.</translation>
    </message>
    <message>
        <source>攻撃方向</source>
        <translation>Aim</translation>
    </message>
    <message>
        <source>連射数</source>
        <translation>Burst</translation>
    </message>
    <message>
        <source>連射間隔</source>
        <translation>Burst gap</translation>
    </message>
    <message>
        <source>攻撃間隔</source>
        <translation>Attack gap</translation>
    </message>
    <message>
        <source>盾種類</source>
        <translation>Shield</translation>
    </message>
    <message>
        <source>盾方向</source>
        <translation>Shield dir.</translation>
    </message>
    <message>
        <source>防御耐性</source>
        <translation>Resists</translation>
    </message>
    <message>
        <source>耐久倍率</source>
        <translation>Durability</translation>
    </message>
    <message>
        <source>効果音</source>
        <translation>Sound</translation>
    </message>
    <message>
        <source>敵出現</source>
        <translation>On defeat</translation>
    </message>
    <message>
        <source>遅延</source>
        <translation>Called</translation>
    </message>
    <message>
        <source>パーツ</source>
        <translation>Parts</translation>
    </message>
    <message>
        <source>呼ぶ敵番号:なし</source>
        <translation>Called enemy: none</translation>
    </message>
    <message>
        <source>呼ぶ敵番号:%1</source>
        <translation>Called enemy: %1</translation>
    </message>
</context>
<context>
    <name>dusk::PartDetailPane</name>
    <message>
        <source>表示</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>攻撃</source>
        <translation>Attack</translation>
    </message>
    <message>
        <source>移動</source>
        <translation>Movement</translation>
    </message>
    <message>
        <source>防御・効果音</source>
        <translation>Defence &amp; sound</translation>
    </message>
</context>
<context>
    <name>dusk::QtEditorPrompts</name>
    <message>
        <source>面ﾌｧｲﾙ(*.map)</source>
        <translation>Stage files (*.map)</translation>
    </message>
    <message>
        <source>Duskrift ～彼方の残響～ マップツール</source>
        <translation>Duskrift Map Tool</translation>
    </message>
    <message>
        <source>編集中のマップは保存されていません。保存しますか？</source>
        <translation>The map being edited is not saved. Save it?</translation>
    </message>
    <message>
        <source>保存する</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>保存しない</source>
        <translation>Don&apos;t Save</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>dusk::SettingsDialog</name>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>設定</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>自機スタート位置</source>
        <translation>Player start</translation>
    </message>
    <message>
        <source>マップ最大サイズ</source>
        <translation>Map size</translation>
    </message>
    <message>
        <source>横(1～256)</source>
        <translation>Width (1-256)</translation>
    </message>
    <message>
        <source>縦(1～256)</source>
        <translation>Height (1-256)</translation>
    </message>
</context>
</TS>

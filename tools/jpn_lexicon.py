#!/usr/bin/env python3
"""The Japanese verb lexicon: curated rows, the table writer, a cross-check.

    python tools/jpn_lexicon.py           writes data/jpn/lexicon.tsv
    python tools/jpn_lexicon.py --check   conjugates every UniMorph Japanese
                                          lemma with the installed module and
                                          compares the bases with the source

Every accepted verb must be in the lexicon, which gives it its inflection
class.  The rows below are written by hand from the grammar of standard
Japanese: the usual kanji spelling of each verb and, where the verb is
usually written in kana, the kana spelling too.  Kana spellings that stand
for several verbs of different (or even the same) class, such as かく
(書く, 描く, 掻く, 欠く) or かえる (帰る godan, 変える ichidan), are left
out: the lexicon keys a spelling to exactly one verb.

The check reads the source paradigms (plain present, past, negative,
polite present and plain imperative) and derives four bases from them:
continuative (polite present without ます), irrealis (negative without
ない), imperative, past.  It reports how many of these cells the module
reproduces, and lists every cell where it differs.
"""

import argparse
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
TABLE = ROOT / "data" / "jpn" / "lexicon.tsv"
# The shared sources sit beside the repository (or beside its worktree folder).
UNIMORPH = next((d / "shared" / "sources" / "unimorph" / "jpn.tsv" for d in ROOT.parents
                 if (d / "shared" / "sources").is_dir()), ROOT.parent / "shared")

CLASSES = ["ichidan", "godan", "godan_iku", "godan_u", "rspecial", "suru", "zuru", "kuru"]

# Five-grade verbs, by final kana.  Verbs in -iru/-eru that are godan (帰る,
# 入る, 走る, 知る, …) are listed with the other る verbs.
GODAN = """
会う 合う 買う 言う いう 使う 歌う 洗う 笑う 習う 払う 拾う 思う 手伝う 違う 吸う
貰う もらう 誘う 追う 負う 従う 失う 奪う 救う 争う 扱う 伺う 味わう 祝う 願う 補う
養う 雇う 揃う 伴う 向かう 迷う 嫌う 通う 戦う 闘う 集う 漂う 敬う 競う 疑う 匂う 臭う
結う 舞う 酔う 縫う 沿う 添う 狙う 這う 繕う 賄う 償う 慕う 叶う 適う 整う 調う 行う
装う 培う 担う 誓う 憩う 食う 喰う 厭う 拭う 纏う 抗う 逆らう 躊躇う 戸惑う 見舞う
見習う 似合う 話し合う 付き合う 向き合う 出会う 出合う 落ち合う 取り扱う 見失う 気遣う
仕舞う しまう 構う 計らう 語らう 商う 賑わう 潤う 煩う 患う 惑う 彷徨う 諂う 倣う
損なう 行き交う 住まう 占う 繕う 張り合う 支払う 見合う 言い合う 助け合う 分け合う
振る舞う 振舞う 向かい合う 問い合わせる:ichidan 間違う 食らう 喰らう 庇う 唄う 謳う
失う 漂う 和らぐ:skip

書く 聞く 聴く 訊く 歩く 働く 泣く 鳴く 置く おく 着く 付く 就く 突く 衝く 吐く 開く
空く 咲く 吹く 引く 弾く 履く 穿く 巻く 焼く 磨く 招く 抱く 叩く 続く 動く 乾く 渇く
輝く 驚く 描く 気付く 気づく 近付く 近づく 傾く 届く 築く 導く 除く 覗く 省く 敷く 裂く
浮く 湧く 沸く 解く 説く 退く 向く 剥く 欠く 掻く 効く 利く 嘆く 囁く 呟く 頷く 躓く
背く 欺く 砕く 拭く 掃く 炊く 焚く 貫く 轢く 挽く 蒔く 撒く 閃く 瞬く 轟く 響く 呻く
喚く 赴く 頂く 戴く いただく 拓く 描く 瞬く 傅く 嘯く 疼く 蠢く 裁く 捌く 捌く 嘆く
ぼやく つぶやく ささやく うなずく 基づく 片付く 片づく 色付く 根付く 息づく 勢いづく
目覚める:ichidan 思い付く 思いつく 追い付く 追いつく 落ち着く 行き着く 辿り着く
たどり着く 住み着く 書き抜く 打ち抜く 引き抜く 追い抜く 生き抜く 見抜く 出し抜く 抜く
突き抜く 振り向く 見向く 俯く 出向く 出歩く 急く 拝く:skip 退く 慄く 戦く 澱む:skip
聞き抜く:skip 弾く 磨く 引き続く 長引く 間引く 割り引く 差し引く 取り引く:skip 手引く:skip

泳ぐ 急ぐ 脱ぐ 騒ぐ 稼ぐ 注ぐ 防ぐ 繋ぐ つなぐ 嗅ぐ 仰ぐ 剥ぐ 漕ぐ 凌ぐ 削ぐ 研ぐ
継ぐ 接ぐ 嫁ぐ 担ぐ 揺らぐ 和らぐ 安らぐ 塞ぐ 紡ぐ 喘ぐ 寛ぐ くつろぐ 跨ぐ 薄らぐ
相次ぐ 受け継ぐ 引き継ぐ 貢ぐ 揺るぐ はしゃぐ 扇ぐ 煽ぐ 凪ぐ 和ぐ:skip 取り次ぐ
乗り継ぐ 言い継ぐ:skip 安らぐ

話す 出す 押す 貸す 返す 渡す 消す 探す 捜す 指す 差す 刺す 挿す 干す 乾かす 動かす
驚かす 生かす 活かす 沸かす 溶かす 散らかす 冷やす 増やす 殖やす 燃やす 費やす 生やす
肥やす 癒す 癒やす 冷ます 覚ます 醒ます 済ます 澄ます 励ます 悩ます 試す 示す 記す
表す 現す 著す 隠す 壊す 毀す 倒す 落とす 起こす 越す 超す 過ごす 残す 戻す 直す 治す
移す 写す 映す 回す 廻す 申す 致す いたす 許す 赦す 下ろす 降ろす 卸す 通す 果たす
満たす 放す 離す 外す 尽くす 殺す 潰す 騙す 伸ばす 延ばす 飛ばす 流す 濡らす 減らす
鳴らす 慣らす 馴らす 晴らす 照らす 漏らす 揺らす 散らす 荒らす 枯らす 腫らす 暮らす
凝らす 反らす 逸らす 晒す 曝す 崩す 促す 犯す 侵す 冒す 脅す 催す 醸す 耕す 覆す 翻す
及ぼす 滅ぼす 零す こぼす 託す 課す 科す 化す 愛す 召す 思い出す 取り出す 引き出す
追い出す 持ち出す 呼び出す 飛び出す 見出す 差し出す 貸し出す 言い出す 書き出す 走り出す
泣き出す 歩き出す 動き出す 売り出す 乗り出す 抜け出す 逃げ出す 繰り返す 引き返す
見返す 思い返す 取り返す 裏返す 言い返す 見直す 考え直す やり直す 読み直す 書き直す
見渡す 言い渡す 引き渡す 見下ろす 見下す 見逃す 見過ごす 見落とす 見通す 見回す
乗り越す 引っ越す 追い越す 呼び起こす 掘り起こす 思い起こす 吹き出す 貸す 燻す
目指す 目差す 志す 指差す 指さす 冷やかす 甘やかす ごまかす 誤魔化す 脅かす 明かす
透かす 急かす 唆す そそのかす 仄めかす ほのめかす 惑わす 紛らわす 紛らす 煩わす
交わす 遣わす 遣す:skip 這わす:skip 戦わす 賑わす 乾かす 濁す 汚す 穢す 映す
蒸す 壊す 倒す 外す 隠す 尽かす 明け渡す 取り消す 打ち消す 揉み消す 吹き消す 掻き消す

待つ 持つ 立つ 打つ 勝つ 育つ 保つ 放つ 経つ 建つ 断つ 絶つ 裁つ 撃つ 討つ 発つ 分かつ
目立つ 役立つ 旅立つ 際立つ 苛立つ 泡立つ 波立つ 穿つ 先立つ 成り立つ 思い立つ 引き立つ
奮い立つ 降り立つ 受け持つ 取り持つ 待ち構える:ichidan 持ち上がる 脈打つ 波打つ
値打つ:skip 裏打つ:skip 仕立つ:skip

死ぬ

飛ぶ 遊ぶ 呼ぶ 学ぶ 選ぶ 運ぶ 結ぶ 並ぶ 喜ぶ 叫ぶ 転ぶ 滅ぶ 浮かぶ 及ぶ 尊ぶ 貴ぶ 忍ぶ
偲ぶ 跳ぶ 綻ぶ 亡ぶ 弄ぶ 翔ぶ 寂ぶ:skip 選ぶ 呼ぶ 飛ぶ 取り結ぶ 立ち並ぶ 居並ぶ 思い浮かぶ
ほころぶ 媚ぶ:skip

読む 飲む 呑む 住む 休む 頼む 噛む 盗む 望む 進む 包む 囲む 積む 詰む 摘む 組む 汲む
酌む 刻む 悩む 恨む 憎む 惜しむ 楽しむ 苦しむ 悲しむ 親しむ 慎む 謹む 挟む 踏む 産む
生む 膨らむ 絡む 混む 込む 済む 澄む 棲む 睨む 蝕む 歪む 霞む 挑む 臨む 富む 病む 止む
痛む 傷む 悼む 沈む 弾む 緩む 弛む 凹む 窪む 潜む 拝む 育む 阻む 営む 励む 企む 好む
拒む 畳む 編む 恵む 揉む 憐れむ 哀れむ 慈しむ 怪しむ 訝しむ 危ぶむ 嗜む 含む 覗き込む
飛び込む 申し込む 思い込む 落ち込む 払い込む 書き込む 座り込む 割り込む 突っ込む 追い込む
取り組む 打ち込む 踏み込む 吸い込む 入り込む 見込む 持ち込む 引っ込む 黙り込む 溶け込む
飲み込む 読み込む 売り込む 吹き込む 差し込む 流れ込む 駆け込む 転がり込む 逃げ込む
住み込む 煮込む 詰め込む 染み込む 冷え込む 考え込む 頼み込む 微笑む ほほえむ 羨む
妬む 嫉む 蔑む 縮む 馴染む なじむ 滲む にじむ 軋む きしむ 怯む ひるむ 淀む 澱む
佇む たたずむ 窄む すぼむ 凹む 赤らむ 黒ずむ 汗ばむ 黄ばむ 青ざめる:ichidan 苛む 嵩む
かさむ 目論む もくろむ 企む 慈しむ 勇む 竦む すくむ 悔やむ 拉ぐ:skip 霞む 眩む くらむ
絡む 揉む 組み込む 盛り込む 編み込む 仕込む 刷り込む 書き込む 咳き込む 聞き込む
見込む 積む 摘む 噛む 掴む つかむ 盗む 睨む

作る 造る 創る 取る とる 乗る 送る 売る 座る 坐る 帰る 返る 還る 孵る 入る 要る 切る
知る 走る 降る 困る 始まる 止まる 泊まる 留まる 撮る 摂る 採る 執る 捕る 登る 上る 昇る
分かる わかる 判る 解る 守る 祈る 曲がる 上がる 下がる 渡る 終わる 変わる 代わる 替わる
換わる 触る 怒る 叱る 眠る 踊る 頑張る がんばる 残る 光る 減る 太る 通る 集まる 決まる
治まる 収まる 納まる 修まる 温まる 暖まる 固まる 高まる 強まる 弱まる 深まる 広まる
早まる 狭まる 詰まる 絡まる 当たる 助かる 掛かる かかる 懸かる 架かる 係る 罹る 見つかる
見付かる 預かる 儲かる 浸かる 漬かる 授かる 遠ざかる 転がる 繋がる つながる 広がる
拡がる 挙がる 揚がる 嫌がる 欲しがる 寒がる 群がる 跨がる 祟る 被る かぶる 蹴る 滑る
握る 喋る しゃべる 焦る 参る 混じる 交じる 散る 湿る 茂る 照る 煎る 覆る 遮る 嘲る 陥る
甦る 蘇る 罵る 捻る 翻る 練る 耽る 競る 詰る 弄る いじる 齧る かじる 毟る むしる 捩る
漲る 謗る 縛る 絞る 搾る 削る 測る 計る 量る 図る 謀る 諮る 配る 貼る 張る 彫る 掘る
刷る 擦る 摩る 剃る 反る 譲る 語る 頼る 移る 写る 映る 謝る 誤る 劣る 勝る 優る 黙る
祭る 祀る 奉る 飾る 至る 到る 偏る 片寄る 寄る 因る 依る よる 凍る 障る 探る 迫る
粘る 嵌まる はまる 捗る はかどる 拘る こだわる 籠る 篭る こもる 曇る 濁る 潜る 滞る
蔓延る はびこる 唸る 憤る 悟る 募る 猛る 阿る 侮る 奢る 驕る 承る 賜る 蒙る 仕切る
締め切る 区切る 乗り切る 裏切る 横切る 張り切る 思い切る 言い切る 割り切る 見切る
踏み切る 使い切る 受け取る 引き取る 乗っ取る 聞き取る 読み取る 書き取る 見送る 見守る
見破る 破る 敗る 取り締まる 生まれ変わる 移り変わる 入れ替わる 成る なる 鳴る 生る
有る ある 在る 去る おる やる 遣る 殴る 貪る 啜る 捲る めくる 灯る 点る 宿る 断る 偽る
振る 滴る 漁る 遡る 遡る 走り回る 見回る 出回る 上回る 下回る 歩き回る 飛び回る
乗り移る 移り変わる 立ち去る 走り去る 飛び去る 連れ去る 過ぎ去る 捨て去る 消え去る
崩れ去る:skip 葬る 称える:ichidan 蘇る 黙る 怠る 渋る 縋る すがる かこつける:skip
はかる 触る さわる 眠る ねむる 困る こまる 座る すわる 登る のぼる 光る ひかる 太る ふとる
頑張る 威張る いばる 見張る 出張る 欲張る 気取る 手取る:skip 縁取る 乗っかる 引っかかる
引っ掛かる 差し掛かる 通りかかる 通り掛かる 取り掛かる 取りかかる 寄り掛かる 寄りかかる
伝わる 加わる 備わる 携わる 関わる 係わる 拘わる 横たわる 教わる 味わう 賜わる 据わる
座わる:skip 終る 変る 交わる 混ざる 交ざる 重なる 連なる 異なる 唸る 捻る 練る 嘲る
煽る あおる 操る あやつる 誇る 祈る 絡まる 嵌まる 埋まる 決まる 固まる 染まる 静まる
鎮まる 改まる 極まる 窮まる 纏まる まとまる 狭まる 縮まる 薄まる 弱まる 丸まる 休まる
定まる 詰まる 捕まる つかまる 掴まる 集る たかる 奢る 凍る 蹴る 減る へる 限る 切る
喋る 滑る 散る 湿る 茂る 照る 耽る 寄る 因る 罷る:skip 参る 参る まいる 要る 入る はいる
知る しる 走る はしる 帰る かえる:skip 握る にぎる 焦る あせる:skip 混じる まじる:skip
覆る くつがえる 遮る さえぎる 陥る おちいる 甦る よみがえる 罵る ののしる 翻る ひるがえる
"""

# One-grade verbs (-iru, -eru).
ICHIDAN = """
食べる 見る みる 寝る 起きる 出る 着る 居る いる 出かける 出掛ける 出来る できる 開ける
空ける 明ける 閉める 締める 始める 止める やめる 辞める 決める 答える 教える 覚える 考える
数える 伝える 変える 替える 換える 代える 与える 抑える 押さえる 揃える 整える 調える
支える 訴える 迎える 冷える 増える 殖える 消える 燃える 見える 聞こえる 生える 映える
栄える 吠える 震える 超える 越える 加える 捕まえる 捕らえる 捉える 称える 讃える 唱える
堪える 耐える 備える 供える 構える 蓄える 貯える 衰える 鍛える 植える 飢える 据える
添える 終える 仕える 控える 抱える 拵える 弁える 乗り換える 着替える 取り替える 間違える
乗り越える 見違える 言い換える 書き換える 置き換える 切り替える 付け加える 数え直す:skip
上げる あげる 挙げる 揚げる 下げる 提げる 投げる 逃げる 曲げる 告げる 妨げる 広げる
拡げる 繋げる 焦げる 捧げる 遂げる 仕上げる 申し上げる 差し上げる 見上げる 取り上げる
引き上げる 積み上げる 盛り上げる 持ち上げる 繰り上げる 作り上げる 育て上げる 逃げる
片付ける 片づける 付ける 着ける 点ける 漬ける 浸ける 届ける 続ける 受ける 避ける 除ける
助ける 預ける 分ける 掛ける 駆ける 賭ける 架ける 欠ける 懸ける 焼ける 負ける 抜ける
溶ける 解ける 融ける 化ける 老ける 更ける 傾ける 向ける 見付ける 見つける 受け付ける
設ける 儲ける 退ける 遠ざける 申し付ける 押し付ける 引き受ける 話しかける 話し掛ける
呼びかける 呼び掛ける 追いかける 追い掛ける 見かける 見掛ける 出しかける:skip 働きかける
働き掛ける 打ち明ける 打ち解ける 見分ける 書き分ける 振り分ける 助け合う:skip 腰掛ける
言い付ける 言いつける 植え付ける 取り付ける 取りつける 結び付ける 結びつける 決め付ける
決めつける 惹きつける 引き付ける 引きつける 付け上がる:skip 寄せ付ける 駆け付ける
駆けつける 焦げ付く:skip 続ける 受け入れる 取り入れる 聞き入れる 申し入れる 仕入れる
手に入れる:skip 見逃げる:skip 寝かせる 聞かせる 言い聞かせる 見せる 乗せる 載せる
任せる 知らせる 合わせる 併せる 寄せる 痩せる 伏せる 被せる 浴びせる 馳せる 似せる
待たせる 済ませる 幸せる:skip 混ぜる 交ぜる 爆ぜる 捨てる 建てる 立てる 当てる 育てる
慌てる 企てる 隔てる 果てる 役立てる 組み立てる 見捨てる 見立てる 仕立てる 引き立てる
取り立てる 騒ぎ立てる 探し当てる 割り当てる 言い当てる 茹でる ゆでる 撫でる 愛でる
秀でる 兼ねる 重ねる 尋ねる 訪ねる 跳ねる 撥ねる 真似る まねる 束ねる 損ねる 委ねる
捏ねる 拗ねる 見兼ねる 見かねる 比べる 並べる 調べる 述べる 統べる 浮かべる 延べる
伸べる 食べ比べる:skip 求める 勤める 務める 努める 集める 眺める 褒める 誉める 認める
確かめる 改める 温める 暖める 固める 高める 強める 弱める 深める 広める 早める 速める
狭める 詰める 止める 留める 停める 泊める 責める 攻める 占める 染める 苦しめる 慰める
諦める 納める 治める 収める 修める 込める 籠める 潜める 沈める 緩める 薦める 勧める
進める 舐める なめる 嘗める 褪める 冷める 覚める 醒める 見詰める 見つめる 極める 究める
窮める 諌める 戒める 崇める 貶める 辱める 咎める 秘める 痛める 傷める 炒める 清める
埋める 目覚める 目ざめる 青ざめる 確かめる 突き止める 受け止める 引き止める 引き留める
呼び止める 書き留める 取り決める 見極める 突き詰める 追い詰める 思い詰める 張り詰める
言い含める 懲らしめる 知らしめる 抱きしめる 抱き締める 噛み締める 噛みしめる 踏みしめる
踏み締める 握りしめる 握り締める 入れる 忘れる 晴れる 生まれる 産まれる 遅れる
後れる 離れる 流れる 倒れる 壊れる 隠れる 慣れる 馴れる 濡れる 汚れる 揺れる 触れる
溢れる 恐れる 畏れる 崩れる 逃れる 訪れる 暮れる 呉れる くれる 枯れる 腫れる 割れる
外れる 別れる 分かれる 疲れる 取れる 切れる 売れる 折れる 漏れる 洩れる 垂れる 連れる
憧れる 紛れる 潰れる 剥がれる 逸れる 乱れる 荒れる 縺れる 痺れる 捩れる 擦れる 群れる
恵まれる 溺れる 免れる 穢れる 廃れる 零れる こぼれる 焦がれる 生まれ育つ:skip 遅れる
見惚れる 見とれる 見慣れる 聞き慣れる 慣れる 焼け崩れる:skip 途切れる 擦り切れる
はぐれる 憚る:skip 見入れる:skip 受け入れる 忘れる 照れる 入れ替える 組み入れる
生きる 起きる 落ちる 過ぎる 浴びる 伸びる 延びる 借りる 足りる 降りる 下りる 信じる
感じる 閉じる 似る 煮る 診る 看る 観る 視る 試みる 顧みる 省みる 鑑みる 用いる 報いる
率いる 強いる 悔いる 老いる 恥じる 綴じる 応じる 生じる 通じる 演じる 論じる 命じる
禁じる 投じる 案じる 報じる 転じる 講じる 封じる 念じる 重んじる 軽んじる 甘んじる
先んじる 疎んじる 準じる 乗じる 断じる 損じる 興じる 動じる 朽ちる 満ちる 墜ちる
堕ちる 尽きる 飽きる 活きる 滅びる 亡びる 帯びる 媚びる 詫びる 錆びる 綻びる 侘びる
懲りる 射る 鋳る 経る 得る 寝る 寝過ごす:skip 見過ぎる:skip 通り過ぎる 行き過ぎる
言い過ぎる 食べ過ぎる 飲み過ぎる 生き延びる 逃げ延びる 待ちわびる 待ち侘びる 出来上がる:skip
思い付ける:skip 見届ける 見上げる 見下げる 見付ける 見比べる 見つめる 見せかける 見せ掛ける
在り得る ありえる 有り得る 考えられる:skip 心得る こころえる 為し得る:skip 知り得る:skip
"""

SURU = """
する 愛する 察する 訳する 関する 対する 発する 反する 属する 達する 接する 課する 害する
適する 熱する 略する 罰する 決する 脱する 徹する 託する 帰する 処する 期する 画する 要する
有する 称する 制する 擁する 介する 解する 評する 比する 資する 供する 証する 冠する 面する
則する 即する 偏する 博する 欲する 屈する 服する 復する 没する 損する 得する 抗する 排する
配する 呈する 挺する 窮する 動ずる:skip 賭する 付する 附する 伏する 表する 記する 期する
勉強する 料理する 運動する 結婚する 旅行する 電話する 説明する 準備する 練習する 掃除する
洗濯する 散歩する 買い物する 仕事する 研究する 質問する 返事する 心配する 失敗する 成功する
出発する 到着する 入学する 卒業する 就職する 約束する 予約する 案内する 紹介する 連絡する
相談する 注意する 理解する 利用する 使用する 参加する 出席する 欠席する 経験する 決定する
発表する 発見する 発明する 生活する 努力する 感謝する 反対する 賛成する 比較する 計画する
実行する 期待する 想像する 信用する 信頼する 尊敬する 注文する 招待する 訪問する 見学する
応援する 挨拶する 報告する 確認する 記録する 登録する 削除する 保存する 印刷する 入力する
変更する 修正する 完成する 開始する 終了する 継続する 中止する 延期する 増加する 減少する
発生する 存在する 影響する 関係する 意味する 表現する 説得する 議論する 検討する 判断する
分析する 観察する 調査する 実験する 証明する 主張する 提案する 要求する 命令する 禁止する
許可する 承認する 拒否する 支持する 協力する 競争する 対立する 解決する 合格する 受験する
入院する 退院する 手術する 治療する 運転する 駐車する 帰国する 留学する 滞在する 移動する
建設する 設計する 製造する 生産する 販売する 購入する 輸入する 輸出する 貯金する 借金する
投資する 成長する 発展する 変化する 進歩する 回復する 誕生する 安心する 緊張する 興奮する
感動する 後悔する 我慢する 遠慮する 用意する 整理する 食事する 昼寝する 会話する 通勤する
通学する 出勤する 入社する 退社する 残業する 休憩する 心配する 質問する 担当する 管理する
経営する 営業する 指導する 教育する 演奏する 作曲する 撮影する 放送する 翻訳する 通訳する
びっくりする がっかりする はっきりする すっきりする ゆっくりする のんびりする どきどきする
わくわくする いらいらする にこにこする キャンセルする コピーする チェックする メモする
"""

ZURU = """
信ずる 感ずる 命ずる 論ずる 応ずる 生ずる 通ずる 禁ずる 演ずる 案ずる 講ずる 投ずる 念ずる
封ずる 報ずる 煎ずる 弁ずる 甘んずる 重んずる 軽んずる 先んずる 疎んずる 損ずる 転ずる
準ずる 乗ずる 殉ずる 断ずる 興ずる 動ずる
"""

# Wa-row verbs in -ou whose past keeps う: 問うた, 請うた (standard Japanese;
# 言う is not among them: its past is 言った).
GODAN_U = "問う 請う 乞う 恋う"

# 行く and its spellings: the past is 行った, not *行いた.
GODAN_IKU = "行く いく ゆく 逝く"

# Honorific ra-row verbs whose continuative (and polite imperative) is -い.
RSPECIAL = "いらっしゃる ござる なさる 下さる くださる おっしゃる 仰る"

KURU = "来る くる やってくる やって来る"

# Kana spellings that are several different verbs: never a key.
AMBIGUOUS = {"かく", "かえる", "あせる", "まじる", "しる", "はいる", "へる", "のぼる", "はかる",
             "さわる"}


def words(block):
    for token in block.split():
        if token.endswith(":skip"):
            continue
        if ":" in token:
            yield token.split(":")
        else:
            yield token, None


def rows():
    """The (dictionary form, class) rows in table order, first spelling wins."""
    seen = {}
    blocks = [("godan", GODAN), ("ichidan", ICHIDAN), ("suru", SURU), ("zuru", ZURU),
              ("godan_u", GODAN_U), ("godan_iku", GODAN_IKU), ("rspecial", RSPECIAL),
              ("kuru", KURU)]
    for default, block in blocks:
        for word, cls in words(block):
            cls = cls or default
            if word in seen:
                if seen[word] != cls:
                    sys.exit(f"{word}: listed as {seen[word]} and {cls}")
                continue
            seen[word] = cls
    return seen



def table_text(entries):
    lines = [
        "# Japanese verbs and their inflection classes, written by the zelvo developers",
        "# from the grammar of standard Japanese (tools/jpn_lexicon.py); checked against",
        "# the UniMorph Japanese paradigms (CC BY 4.0).  No ambiguous kana spellings (かく).",
        "# dictionary form\tclass (" + ", ".join(CLASSES) + ")",
    ]
    for word, cls in entries.items():
        lines.append(f"{word}\t{cls}")
    return "\n".join(lines) + "\n"


def build():
    entries = rows()
    for word in AMBIGUOUS:
        entries.pop(word, None)
    assert "かく" not in entries
    TABLE.parent.mkdir(parents=True, exist_ok=True)
    TABLE.write_text(table_text(entries), encoding="utf-8")
    counts = {}
    for cls in entries.values():
        counts[cls] = counts.get(cls, 0) + 1
    print(f"{TABLE.relative_to(ROOT)}: {len(entries)} rows", counts)


# Source tags -> (base, suffix the source adds to it).
CHECKED = {
    "V;PRS;IPFV;POL;FOREG": ("continuative", "ます"),
    "V;PRS;IPFV;NEG": ("irrealis", "ない"),
    "V;IMP;OBLIG": ("imperative", ""),
    "V;PST;PFV": ("past", ""),
}


def check():
    import zelvo

    cells = {}
    for line in UNIMORPH.read_text(encoding="utf-8").splitlines():
        parts = line.split("\t")
        if len(parts) < 3 or parts[2] not in CHECKED:
            continue
        base, suffix = CHECKED[parts[2]]
        form = parts[1]
        if not form.endswith(suffix):
            continue
        cells.setdefault(parts[0], {})[base] = form[: len(form) - len(suffix)]
    total = same = 0
    misses = []
    unknown = []
    for lemma, bases in sorted(cells.items()):
        try:
            r = zelvo.conjugate(lemma, "jpn")
        except ValueError:
            unknown.append(lemma)
            total += len(bases)
            continue
        for base, form in bases.items():
            total += 1
            if getattr(r, base) == form:
                same += 1
            else:
                misses.append(f"  {lemma} {base}: source {form}, module {getattr(r, base)}")
    print(f"lemmas {len(cells)}, not in lexicon {len(unknown)} {unknown}")
    print(f"cells reproduced: {same}/{total} ({100 * same / total:.1f}%)")
    print("\n".join(misses))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--check", action="store_true")
    args = ap.parse_args()
    check() if args.check else build()


if __name__ == "__main__":
    main()

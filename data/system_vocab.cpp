/*
 * Display names for the System record's lists, each table indexed by the same position as the list
 * it names and ending with an empty string one past its count. The texts in g_apszTermDefaults are
 * also the defaults that SetDefault copies into m_vstrTerms. GetFontName turns a stored font
 * number into its name and falls back to kDefaultFont for a number out of range.
 */
#include "system_vocab.h"

// One name per m_vbStock flag; Upgrade's inserts at positions 9, 14 and 16 refer to these
// positions.
const char* const g_apszStockNames[kStockCount + 1] = {
    "グラフィック", "基本アニメセット", "Z座標", "透明", "キャラエフェクト", "向き固定", "飛行", "無敵",
    "巨大化", "オートスクロールとシンクロ", "視界", "残りHP", "残りSP", "最大HP", "最大SP",
    "体当たりの当たり判定範囲", "体当たりの威力", "体当たりの衝撃", "防御力", "衝撃耐性",
    "慣性移動時の止まりやすさ", "行動", "残り時間", "人数", "BGM", ""};

const char* const g_apszStatusItemNames[kStatusItemCount + 1] = {"ワールドスコア", "スコア", "HP", "SP", "残り人数",
                                                                  ""};

// Copied into m_vstrTerms by SetDefault. Upgrade inserts some of the same texts at these positions
// for older files, so a change here must match those inserts.
const char* const g_apszTermDefaults[kTermCount + 1] = {
    "ワールド", "ステージ", "スコア", "ハイスコア", "トータルスコア", "スコア", "残り時間", "クリア時間", "残りHP",
    "残りSP", "ステージに挑む", "やっぱりやめる", "セーブする", "やっぱりやめる", "オートセーブＯＮ",
    "オートセーブＯＦＦ", "保存先が不明です！一度は「セーブ」して下さい！", "タイトルへ戻る", "やっぱりやめる",
    "しゅうりょう", "つづける", "リトライ", "リトライ", "マップへ戻る", "Vキーでジャンルの切り替え",
    "スペースキーでタイトルへ戻る", "スペースキーで終了", "F3キーでランキングへ登録", ""};

// One name per entry of m_vstrSE, in the same order.
const char* const g_apszSystemSoundNames[kSystemSoundCount + 1] = {
    "カーソル移動", "決定", "キャンセル", "エラー", "メニュー呼出し", "セーブ", "ページ切り替え", "ダメージ",
    "主人公死亡", "敵死亡", "ブロックジャンプ", "メッセージ通知", "メッセージ進行", "警告カウント",
    "ステージクリア", "クリア後の1UP", "ランキング登録", ""};

// One name per entry of m_vnBgm and m_vbBgmLoop.
const char* const g_apszSystemBgmNames[kSystemBgmCount + 1] = {"タイトル", "ストーリー", "チャレンジ", "オプション", ""};

// Same order as cEdSysRanking::m_vbColumns.
const char* const g_apszRankingColumnNames[kRankingColumnCount + 1] = {"スコア", "残り時間", "クリア時間", "残りHP",
                                                                      "残りSP", ""};

// Indexed by m_nBmpColorDepth: two names and the terminator. Upgrade turns colour animation on
// only for depth 0.
const char* const g_apszColorDepthNames[3] = {"256色(8bit) カラーパレットあり", "1677万色(24bit) カラーパレットなし", ""};

const char* const g_apszFontNames[kFontCount + 1] = {
    "System", "Terminal", "FixedSys", "Roman", "Script", "Modern", "Small Fonts", "MS Serif", "WST_Czec",
    "WST_Engl", "WST_Fren", "WST_Germ", "WST_Ital", "WST_Span", "WST_Swed", "Courier", "MS Sans Serif", "Marlett",
    "Arial", "Arial CE", "Arial CYR", "Arial Greek", "Arial TUR", "Arial Baltic", "Courier New", "Courier New CE",
    "Courier New CYR", "Courier New Greek", "Courier New TUR", "Courier New Baltic", "Lucida Console",
    "Lucida Sans Unicode", "Times New Roman", "Times New Roman CE", "Times New Roman CYR", "Times New Roman Greek",
    "Times New Roman TUR", "Times New Roman Baltic", "Wingdings", "Symbol", "Verdana", "Arial Black",
    "Comic Sans MS", "Impact", "Georgia", "Franklin Gothic Medium", "Palatino Linotype", "Tahoma", "Trebuchet MS",
    "Webdings", "Estrangelo Edessa", "Gautami", "Latha", "Mangal", "MV Boli", "Raavi", "Shruti", "Tunga",
    "Sylfaen", "ＭＳ ゴシック", "ＭＳ Ｐゴシック", "MS UI Gothic", "ＭＳ 明朝", "ＭＳ Ｐ明朝",
    "Microsoft Sans Serif", "Gulim", "GulimChe", "Dotum", "DotumChe", "Batang", "BatangChe", "Gungsuh",
    "GungsuhChe", "SimSun", "NSimSun", "SimSun-PUA", "SimHei", "MingLiU", "PMingLiU", "Arial Narrow",
    "Book Antiqua", "Bookman Old Style", "Century", "Century Gothic", "Garamond", "MS Outlook", "HGｺﾞｼｯｸE",
    "HGPｺﾞｼｯｸE", "HGSｺﾞｼｯｸE", "HG丸ｺﾞｼｯｸM-PRO", "HG創英角ｺﾞｼｯｸUB", "HGP創英角ｺﾞｼｯｸUB",
    "HGS創英角ｺﾞｼｯｸUB", "HG創英角ﾎﾟｯﾌﾟ体", "HGP創英角ﾎﾟｯﾌﾟ体", "HGS創英角ﾎﾟｯﾌﾟ体", "HG正楷書体-PRO",
    "InMusicSym", "Kartika", "Vrinda", "メイリオ", "MT Extra", "HGｺﾞｼｯｸM", "HGPｺﾞｼｯｸM", "HGSｺﾞｼｯｸM",
    "HG行書体", "HGP行書体", "HGS行書体", "HG教科書体", "HGP教科書体", "HGS教科書体", "HG明朝B", "HGP明朝B",
    "HGS明朝B", "HG明朝E", "HGP明朝E", "HGS明朝E", "HG創英ﾌﾟﾚｾﾞﾝｽEB", "HGP創英ﾌﾟﾚｾﾞﾝｽEB",
    "HGS創英ﾌﾟﾚｾﾞﾝｽEB", "OCRB", "Sydnie", ""};

const char* GetFontName(int nFont)
{
    // The unsigned comparison sends negative numbers to the default too. Example: -1 and
    // kFontCount both give kDefaultFont, so the trailing empty string is never returned.
    if (static_cast<unsigned>(nFont) >= static_cast<unsigned>(kFontCount)) nFont = kDefaultFont;
    return g_apszFontNames[nFont];
}

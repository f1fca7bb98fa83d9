#!/usr/bin/env python3
"""The Korean lexicon of irregular verbs: curated rows, the writer, a check.

    python tools/kor_lexicon.py           writes data/kor/lexicon.tsv
    python tools/kor_lexicon.py --check   conjugates every UniMorph Korean
                                          lemma with the installed module and
                                          compares four forms with the source

Regular verbs are never listed: the rules handle them, together with
ㄹ-final stems, ㅡ-deletion and 하다 verbs.  The rows below are the
irregular verbs (and descriptive verbs) of standard Korean, written by hand
by class.  Where one spelling is two verbs of different classes, the more
common verb's class is listed (묻다 "ask" ㄷ, not "bury"; 걷다 "walk" ㄷ, not
"roll up"; 굽다 "roast" ㅂ, not "bend"; 누르다 "press" 르, not "yellow";
이르다 "reach" 러, not "early/tell").

The check compares, for every source lemma without blanks: the intimate
present (V;FIN;DECL;INFM;PRS), the formal polite present
(V;FIN;DECL;FORM+POL;PRS), the present adnominal (V.PTCP;PRS), the intimate again in the polite
present in -요 (V;FIN;DECL;INFM+POL;PRS) and the conditional in -야
(V.CVB;NFIN;COND), and the
-(으)니 connective (among the V.CVB;NFIN forms in 니, not 더니).  It prints
the share of cells the module reproduces and, per lemma, the cells that
differ, with the lexicon class that would fit when there is one.
"""

import argparse
import pathlib
import sys

import common

ROOT = pathlib.Path(__file__).resolve().parent.parent
TABLE = ROOT / "data" / "kor" / "lexicon.tsv"

ROWS = {
    # 르-irregular: 모르 → 몰라
    "reu": """
        모르다 부르다 흐르다 고르다 기르다 누르다 마르다 바르다 다르다 오르다 자르다 찌르다
        가르다 구르다 거르다 두르다 지르다 서두르다 조르다 빠르다 게으르다 가파르다 배부르다
        목마르다 머무르다 나르다 무르다 벼르다 끄르다 어우르다 휘두르다 에두르다 주무르다
        추스르다 가로지르다 내지르다 앞지르다 어지르다 저지르다 짓누르다 억누르다 올바르다
        남다르다 색다르다 재빠르다 메마르다 뛰어오르다 솟아오르다 떠오르다 타오르다
        날아오르다 기어오르다 넘쳐흐르다 부풀어오르다 불러오다:skip 우짖다:skip
    """,
    # 르 that only drops ㅡ: 따르 → 따라, 치르 → 치러
    "-": "따르다 치르다 들르다 잇따르다 뒤따르다 우러르다 다다르다",
    # 러-irregular: 이르 → 이르러
    "reo": "이르다 푸르다 노르다 검푸르다 새파르다:skip",
    # ㅅ-irregular: 짓 → 지어
    "s": """
        짓다 낫다 잇다 붓다 긋다 젓다 잣다 휘젓다 뒤잇다 줄잇다 들이붓다 쏟아붓다 결론짓다 결정짓다
        관련짓다 특징짓다 매듭짓다 마무리짓다 줄짓다 떼짓다 무리짓다 밑줄긋다:skip
    """,
    # ㄷ-irregular: 듣 → 들어
    "d": """
        듣다 걷다 묻다 싣다 깨닫다 붇다 긷다 일컫다 눋다 치닫다 내닫다 알아듣다 엿듣다
        얻어듣다 새겨듣다 캐묻다 되묻다 걸어가다:skip 뒤묻다:skip 받아싣다:skip 들어붇다:skip 겯다
    """,
    # ㅂ-irregular: 돕 → 도와, 눕 → 누워
    "b": """
        돕다 곱다 눕다 줍다 굽다 깁다 덥다 춥다 쉽다 어렵다 가깝다 무겁다 가볍다 아름답다
        귀엽다 즐겁다 반갑다 고맙다 맵다 밉다 무섭다 부드럽다 더럽다 시끄럽다 싱겁다 새롭다
        외롭다 괴롭다 까다롭다 날카롭다 부럽다 차갑다 뜨겁다 두껍다 가렵다 간지럽다 놀랍다
        아깝다 역겹다 징그럽다 어지럽다 서럽다 그립다 우습다 더듬다:skip 사랑스럽다 자연스럽다
        부담스럽다 걱정스럽다 자랑스럽다 평화롭다 자유롭다 지혜롭다 향기롭다 해롭다 이롭다
        너그럽다 사납다 번거롭다 안타깝다 즐겁다 미덥다 여쭙다 무덥다 후덥다:skip
        놀랍다 새롭다 곱다 쉽다 뜨겁다 노엽다 서글프다:skip 애처롭다 정답다 아름답다 남자답다
        어른답다 학생답다 복스럽다 촌스럽다 고통스럽다 만족스럽다 불만스럽다 조심스럽다
        혼란스럽다 당황스럽다 실망스럽다 부끄럽다 탐스럽다 다행스럽다 의심스럽다 어둡다 두렵다
        성스럽다 소란스럽다 던지럽다 지겹다 아니꼽다 고깝다 쑥스럽다 안쓰럽다 갑작스럽다 가엽다
        믿음직스럽다 변덕스럽다 고급스럽다 신비롭다 여유롭다 풍요롭다 순조롭다 한가롭다
        새삼스럽다 감격스럽다 뻔뻔스럽다 수다스럽다 사치스럽다 거북스럽다 유감스럽다 영광스럽다
        원망스럽다 창피스럽다 혐오스럽다 가소롭다 미안스럽다 슬기롭다 경이롭다 명예롭다
    """,
    # 우-irregular: 푸 → 퍼 (the only one)
    "u": "푸다",
    # ㅎ-irregular descriptive verbs: 까맣 → 까매
    "h": """
        까맣다 빨갛다 노랗다 파랗다 하얗다 그렇다 이렇다 저렇다 어떻다 동그랗다 말갛다 누렇다
        벌겋다 퍼렇다 허옇다 시퍼렇다 새빨갛다 새까맣다 새하얗다 샛노랗다 뽀얗다 부옇다
        둥그렇다 커다랗다 조그맣다 기다랗다 가느다랗다 널따랗다 높다랗다 자그맣다 아무렇다
        요렇다 조렇다 고렇다 거멓다 시뻘겋다 싯누렇다 발갛다 가맣다 시꺼멓다 꺼멓다 뻘겋다
    """,
    # 그러다 type: 그러 → 그래
    "eae": "그러다 이러다 저러다 어쩌다 요러다 조러다 고러다",
}


# Descriptive verbs (adjectives): the adnominal is -(으)ㄴ (좋은, 바쁜, 긴), not
# -는.  Those of an irregular class above are marked by ADJECTIVE_CLASSES;
# the regular ones are listed here.  -있다/-없다 words take -는 (재미있는) and
# are not listed; nor are spellings that are also an action verb (차다, 짜다,
# 쓰다, 달다).
REGULAR_ADJECTIVES = """
    좋다 싫다 많다 적다 작다 크다 높다 낮다 길다 짧다 넓다 좁다 깊다 얕다 얇다 굵다 가늘다 멀다
    같다 밝다 맑다 흐리다 싸다 비싸다 바쁘다 예쁘다 기쁘다 슬프다 아프다 고프다 배고프다 나쁘다
    둥글다 힘들다 희다 아니다 젊다 늦다 옳다 괜찮다 적당하다 착하다 친절하다 행복하다 깨끗하다
    조용하다 편하다 불편하다 중요하다 필요하다 유명하다 건강하다 따뜻하다 시원하다 피곤하다
    심심하다 똑똑하다 복잡하다 간단하다 궁금하다 확실하다 이상하다 비슷하다 충분하다 위험하다
    안전하다 가난하다 부지런하다 솔직하다 분명하다 훌륭하다 강하다 약하다 빠듯하다 날씬하다
    뚱뚱하다 비슷비슷하다 답답하다 미안하다 죄송하다 소중하다 특별하다 다양하다 유용하다
    정확하다 완벽하다 똑같다 새롭다:skip 느리다 어리다 푸짐하다 쌀쌀하다 서늘하다 촉촉하다
    부족하다 풍부하다 유쾌하다 불쌍하다 귀하다 흔하다 드물다 검다 붉다 푸르다:skip 넉넉하다
"""

# Irregular classes whose members above are adjectives, with the
# exceptions that are action verbs.
ADJECTIVE_CLASSES = {
    "b": {"돕다", "눕다", "줍다", "굽다", "깁다", "여쭙다"},
    "h": set(),
    "reo": {"이르다"},
}
ADJECTIVES_REU = {"빠르다", "다르다", "게으르다", "가파르다", "배부르다", "목마르다", "올바르다",
                  "남다르다", "색다르다", "재빠르다", "메마르다"}
ADJECTIVES_S = {"낫다"}


def adjectives(entries):
    out = {w for w in REGULAR_ADJECTIVES.split() if not w.endswith(":skip")}
    for w, code in entries.items():
        if code in ADJECTIVE_CLASSES and w not in ADJECTIVE_CLASSES[code]:
            out.add(w)
    return out | ADJECTIVES_REU | ADJECTIVES_S


def rows():
    seen = {}
    for code, block in ROWS.items():
        for token in block.split():
            if token.endswith(":skip"):
                continue
            if token in seen and seen[token] != code:
                sys.exit(f"{token}: listed as {seen[token]} and {code}")
            seen.setdefault(token, code)
    return seen


def table_text(entries):
    lines = [
        "# Korean irregular verbs and their classes, written by the zelvo developers from",
        "# the grammar of standard Korean (tools/kor_lexicon.py); checked against the",
        "# UniMorph Korean paradigms (CC BY-SA 3.0).  Codes: b ㅂ, d ㄷ, s ㅅ, reu 르, reo 러,",
        "# u 우 (푸다), h ㅎ, eae 그러다 type, - regular.  Regular action verbs are not",
        "# listed; adj marks a descriptive verb (adnominal -(으)ㄴ: 좋은, 추운, 빨간).  The",
        "# verbs in 르 that only drop ㅡ (따라) are listed as regular: an unlisted stem in",
        "# 르 is 르-irregular.  dictionary form\tclass\tadj",
    ]
    adj = adjectives(entries)
    lines += [f"{w}\t{c}\tadj" if w in adj else f"{w}\t{c}" for w, c in entries.items()]
    lines += [f"{w}\t-\tadj" for w in sorted(adj - set(entries))]
    return "\n".join(lines) + "\n"


def tables(kept):
    """The table without the rows of held-out lemmas (the rows are curated:
    a held-out verb loses its row, as an unlisted verb has none)."""
    entries = {w: c for w, c in rows().items() if not common.held_out(w)}
    return {"kor/lexicon.tsv": table_text(entries)}


def build():
    entries = rows()
    TABLE.parent.mkdir(parents=True, exist_ok=True)
    TABLE.write_text(table_text(entries), encoding="utf-8")
    counts = {}
    for c in entries.values():
        counts[c] = counts.get(c, 0) + 1
    print(f"{TABLE.relative_to(ROOT)}: {len(entries)} rows", counts)


CHECKED = {
    "V;FIN;DECL;INFM;PRS": "intimate",
    "V;FIN;DECL;FORM+POL;PRS": "formal_present",
    "V.PTCP;PRS": "adnominal_present",
}

# Cells that are the intimate form plus a suffix: polite 먹어요, 먹어야.
SUFFIXED = {"V;FIN;DECL;INFM+POL;PRS": "요", "V.CVB;NFIN;COND": "야"}


def is_hangul_word(text):
    return text.endswith("다") and len(text) > 1 and all("가" <= c <= "힣" for c in text)


def uncontracted(stem):
    """The full -아/-어 form of a vowel-final stem, which the module contracts."""
    last = ord(stem[-1]) - 0xAC00
    if last % 28:
        return None
    if stem.endswith("하"):
        return stem + "여"
    return stem + ("아" if (last % 588) // 28 in (0, 8) else "어")


def source_cells():
    """{lemma: {attribute: {forms}}}: the source cells the check compares."""
    cells = {}
    suffixed = {common.features(t): (t, suffix) for t, suffix in SUFFIXED.items()}
    checked = {common.features(t): attr for t, attr in CHECKED.items()}
    connective = common.features("V.CVB;NFIN")
    for lemma, paradigm in common.unimorph("kor").items():
        if not is_hangul_word(lemma):
            continue
        for form, feats in paradigm:
            if not all("가" <= c <= "힣" for c in form):
                continue  # romanised remnants such as "방어합니다-eohamnida"
            if feats in suffixed and form.endswith(suffixed[feats][1]):
                form = form[: -len(suffixed[feats][1])]
                cells.setdefault(lemma, {}).setdefault("intimate", set()).add(form)
            elif feats in checked:
                cells.setdefault(lemma, {}).setdefault(checked[feats], set()).add(form)
            elif feats == connective and form.endswith("니") and not form.endswith("더니"):
                cells.setdefault(lemma, {}).setdefault("connective_ni", set()).add(form)
    return dict(sorted(cells.items()))


def score(lemma, table, wanted):
    """Cells the module gives exactly as the source (the uncontracted
    variants count as misses here)."""
    if table is None:
        return 0, len(wanted)
    return sum(getattr(table, attr) in forms for attr, forms in wanted.items()), len(wanted)


def figures():
    return common.figures("kor", source_cells(), tables, score)


def check():
    import zelvo

    cells = source_cells()
    total = same = variants = 0
    report = []
    for lemma, wanted in cells.items():
        r = zelvo.conjugate(lemma, "kor")
        bad = []
        for attr, forms in wanted.items():
            total += 1
            if getattr(r, attr) in forms:
                same += 1
            elif attr == "intimate" and uncontracted(lemma[:-1]) in forms:
                variants += 1
            else:
                bad.append(f"{attr} {'/'.join(sorted(forms))} (module {getattr(r, attr)})")
        if bad:
            report.append(f"  {lemma}: " + "; ".join(bad))
    print(f"lemmas {len(cells)}, cells reproduced: {same}/{total} ({100 * same / total:.1f}%),"
          f" with the uncontracted variants the source gives instead (하여, 되어, 마시어):"
          f" {same + variants}/{total} ({100 * (same + variants) / total:.1f}%)")
    print("\n".join(report))
    common.report("kor", figures())


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--check", action="store_true")
    args = ap.parse_args()
    check() if args.check else build()


if __name__ == "__main__":
    main()

"""The 63 languages as callers see them: code, result class, every accepted
code or name (already folded), and the constructor's error message(s)."""

import re

import zelvo

LANGUAGES = [
    ('deu', 'Conjugation', ['deu', 'de', 'ger', 'german'], ['not a German infinitive: ']),
    ('cat', 'CatalanConjugation', ['cat', 'ca', 'catalan', 'català'], ['not a supported Catalan verb', 'not a Catalan infinitive']),
    ('ces', 'CzechConjugation', ['ces', 'cs', 'cze', 'czech'], ['not a Czech infinitive']),
    ('dan', 'DanishConjugation', ['dan', 'da', 'danish'], ['not a Danish infinitive']),
    ('eng', 'EnglishConjugation', ['eng', 'en', 'english'], ['not an English infinitive']),
    ('est', 'EstonianConjugation', ['est', 'et', 'estonian'], ['not an Estonian ma-infinitive']),
    ('fin', 'FinnishConjugation', ['fin', 'fi', 'finnish'], ['not a Finnish infinitive']),
    ('fra', 'FrenchConjugation', ['fra', 'fr', 'fre', 'french'], ['not a supported French verb', 'not a French infinitive']),
    ('slv', 'SlovenianConjugation', ['slv', 'sl', 'slovene', 'slovenian'], ['not a Slovenian infinitive']),
    ('spa', 'SpanishConjugation', ['spa', 'es', 'spanish'], ['not a supported Spanish verb', 'not a Spanish infinitive']),
    ('por', 'PortugueseConjugation', ['por', 'pt', 'portuguese'], ['not a supported Portuguese verb', 'not a Portuguese infinitive']),
    ('gle', 'IrishConjugation', ['gle', 'ga', 'irish'], ['not an Irish verb']),
    ('hye', 'ArmenianConjugation', ['hye', 'hy', 'arm', 'armenian'], ['not an Armenian infinitive']),
    ('isl', 'IcelandicConjugation', ['isl', 'is', 'ice', 'icelandic'], ['not an Icelandic infinitive']),
    ('ita', 'ItalianConjugation', ['ita', 'it', 'italian'], ['not a supported Italian verb', 'not an Italian infinitive']),
    ('kor', 'KoreanConjugation', ['kor', 'ko', 'korean'], ['not a Korean verb (must be a 하다-style 다-final stem)']),
    ('rus', 'RussianConjugation', ['rus', 'ru', 'russian'], ['not a Russian infinitive']),
    ('nld', 'DutchConjugation', ['nld', 'nl', 'dutch'], ['not a Dutch infinitive']),
    ('nob', 'NorwegianConjugation', ['nob', 'nb', 'no', 'nor', 'bokmal', 'bokmål', 'norwegian'], ['not a Norwegian infinitive']),
    ('ron', 'RomanianConjugation', ['ron', 'ro', 'rum', 'romanian'], ['not a Romanian infinitive']),
    ('swe', 'SwedishConjugation', ['swe', 'sv', 'swedish'], ['not a Swedish infinitive']),
    ('ukr', 'UkrainianConjugation', ['ukr', 'uk', 'ukrainian'], ['not a Ukrainian infinitive']),
    ('jpn', 'JapaneseConjugation', ['jpn', 'ja', 'japanese'], ['not a Japanese verb']),
    ('tur', 'TurkishConjugation', ['tur', 'tr', 'turkish', 'türkçe'], ['not a Turkish infinitive']),
    ('hin', 'HindiConjugation', ['hin', 'hi', 'hindi'], ['not a Hindi infinitive']),
    ('swa', 'SwahiliConjugation', ['swa', 'sw', 'swahili', 'kiswahili'], ['not a Swahili verb']),
    ('tam', 'TamilConjugation', ['tam', 'ta', 'tamil'], ['not a Tamil verb root']),
    ('tel', 'TeluguConjugation', ['tel', 'te', 'telugu'], ['not a Telugu verb root']),
    ('tgl', 'TagalogConjugation', ['tgl', 'tl', 'tagalog', 'filipino'], ['not a Tagalog verb root']),
    ('pes', 'PersianConjugation', ['pes', 'fa', 'fas', 'per', 'farsi', 'persian'], ['not a Persian infinitive']),
    ('kan', 'KannadaConjugation', ['kan', 'kn', 'kannada'], ['not a Kannada verb root']),
    ('guj', 'GujaratiConjugation', ['guj', 'gu', 'gujrati', 'gujarati'], ['not a Gujarati infinitive']),
    ('urd', 'UrduConjugation', ['urd', 'ur', 'urdu'], ['not an Urdu infinitive']),
    ('ben', 'BengaliConjugation', ['ben', 'bn', 'bangla', 'bengali'], ['not a Bengali verb']),
    ('mar', 'MarathiConjugation', ['mar', 'mr', 'marathi', 'मराठी'], ['not a Marathi infinitive']),
    ('mkd', 'MacedonianConjugation', ['mkd', 'mk', 'mac', 'macedonian', 'македонски'], ['not a Macedonian verb']),
    ('afr', 'AfrikaansConjugation', ['afr', 'af', 'afrikaans'], ['not an Afrikaans infinitive']),
    ('bul', 'BulgarianConjugation', ['bul', 'bg', 'bulgarian'], ['not a Bulgarian verb']),
    ('ell', 'GreekConjugation', ['ell', 'el', 'gre', 'greek'], ['not a Greek verb']),
    ('sqi', 'AlbanianConjugation', ['sqi', 'sq', 'alb', 'albanian'], ['not an Albanian verb']),
    ('pol', 'PolishConjugation', ['pol', 'pl', 'polish'], ['not a Polish infinitive']),
    ('aze', 'AzerbaijaniConjugation', ['aze', 'az', 'azj', 'azeri', 'azerbaijani'], ['not an Azerbaijani infinitive']),
    ('uzb', 'UzbekConjugation', ['uzb', 'uz', 'uzbek'], ['not an Uzbek infinitive']),
    ('tuk', 'TurkmenConjugation', ['tuk', 'tk', 'turkmen'], ['not a Turkmen infinitive']),
    ('bel', 'BelarusianConjugation', ['bel', 'be', 'belarusian'], ['not a Belarusian verb']),
    ('cym', 'WelshConjugation', ['cym', 'cy', 'wel', 'welsh'], ['not a Welsh verb']),
    ('fao', 'FaroeseConjugation', ['fao', 'fo', 'faroese'], ['not a Faroese infinitive']),
    ('glg', 'GalicianConjugation', ['glg', 'gl', 'gal', 'galician'], ['not a Galician infinitive']),
    ('kaz', 'KazakhConjugation', ['kaz', 'kk', 'kazakh'], ['not a Kazakh infinitive']),
    ('lat', 'LatinConjugation', ['lat', 'la', 'latin'], ['not a Latin verb']),
    ('ltz', 'LuxembourgishConjugation', ['ltz', 'lb', 'luxembourgish'], ['not a Luxembourgish infinitive']),
    ('oci', 'OccitanConjugation', ['oci', 'oc', 'occitan'], ['not an Occitan infinitive']),
    ('tat', 'TatarConjugation', ['tat', 'tt', 'tatar'], ['not a Tatar verbal noun']),
    ('ydd', 'YiddishConjugation', ['ydd', 'yi', 'yiddish'], ['not a Yiddish infinitive']),
    ('ara', 'ArabicConjugation', ['ara', 'ar', 'arabic'], ['not an Arabic verb we know']),
    ('heb', 'HebrewConjugation', ['heb', 'he', 'hebrew', 'עברית'], ['not a Hebrew verb we know']),
    ('amh', 'AmharicConjugation', ['amh', 'am', 'amharic', 'አማርኛ'], ['not an Amharic verb we know']),
    ('ind', 'IndonesianConjugation', ['ind', 'id', 'bahasa', 'indonesian'], ['not an Indonesian verb root']),
    ('zul', 'ZuluConjugation', ['zul', 'zu', 'zulu', 'isizulu'], ['not a Zulu verb']),
    ('epo', 'EsperantoConjugation', ['epo', 'eo', 'esperanto'], ['not an Esperanto infinitive']),
    ('gla', 'ScottishGaelicConjugation', ['gla', 'gd', 'gaelic', 'scottish gaelic'], ['not a Scottish Gaelic verb']),
    ('grn', 'GuaraniConjugation', ['grn', 'gn', 'gug', 'guarani', 'guaraní'], ['not a Guaraní verb']),
    ('haw', 'HawaiianConjugation', ['haw', 'hawaiian', 'olelo hawaii', 'ʻōlelo hawaiʻi'], ['not a Hawaiian verb stem']),
]
CLASS_ORDER = [
    'Conjugation',
    'FrenchConjugation',
    'SpanishConjugation',
    'CatalanConjugation',
    'RussianConjugation',
    'DutchConjugation',
    'ArmenianConjugation',
    'HindiConjugation',
    'MarathiConjugation',
    'MacedonianConjugation',
    'AfrikaansConjugation',
    'BulgarianConjugation',
    'GreekConjugation',
    'AlbanianConjugation',
    'PolishConjugation',
    'AzerbaijaniConjugation',
    'UzbekConjugation',
    'TurkmenConjugation',
    'BelarusianConjugation',
    'WelshConjugation',
    'FaroeseConjugation',
    'GalicianConjugation',
    'KazakhConjugation',
    'LatinConjugation',
    'LuxembourgishConjugation',
    'OccitanConjugation',
    'TatarConjugation',
    'YiddishConjugation',
    'ArabicConjugation',
    'HebrewConjugation',
    'AmharicConjugation',
    'IndonesianConjugation',
    'ZuluConjugation',
    'HawaiianConjugation',
    'EsperantoConjugation',
    'ScottishGaelicConjugation',
    'GuaraniConjugation',
    'KoreanConjugation',
    'TurkishConjugation',
    'PortugueseConjugation',
    'RomanianConjugation',
    'EnglishConjugation',
    'DanishConjugation',
    'NorwegianConjugation',
    'CzechConjugation',
    'SlovenianConjugation',
    'EstonianConjugation',
    'FinnishConjugation',
    'IrishConjugation',
    'ItalianConjugation',
    'SwedishConjugation',
    'UkrainianConjugation',
    'IcelandicConjugation',
    'JapaneseConjugation',
    'SwahiliConjugation',
    'TamilConjugation',
    'TeluguConjugation',
    'TagalogConjugation',
    'PersianConjugation',
    'KannadaConjugation',
    'GujaratiConjugation',
    'UrduConjugation',
    'BengaliConjugation',
]

BY_CODE = {code: (cls, forms, messages) for code, cls, forms, messages in LANGUAGES}
BY_CLASS = {cls: code for code, cls, _, _ in LANGUAGES}


def resolve(lang, probe="x"):
    """The code of the language that `lang` selects, judged only from what
    conjugate does with it (an instance, the language's ValueError, or the
    NotImplementedError of a language not built yet); None for an unknown
    language."""
    try:
        result = zelvo.conjugate(probe, lang)
    except NotImplementedError as e:
        m = re.search(r"\((\w{3})\)", str(e))
        return m.group(1)
    except ValueError as e:
        text = str(e)
        if text.startswith("unknown language: "):
            return None
        for code, (_, _, messages) in BY_CODE.items():
            if any(text == m or (m.endswith(": ") and text.startswith(m)) for m in messages):
                return code
        raise
    return BY_CLASS[type(result).__name__]


def is_built(code):
    try:
        zelvo.conjugate("x", code)
    except NotImplementedError:
        return False
    except ValueError:
        pass
    return True


def built_languages():
    return [code for code, *_ in LANGUAGES if is_built(code)]


def bench_verbs(code):
    """The BENCH_VERBS of tests/test_<code>.py: common verbs of the language."""
    import ast
    import pathlib

    path = pathlib.Path(__file__).parent / f"test_{code}.py"
    if not path.exists():
        return []
    for node in ast.parse(path.read_text(encoding="utf-8")).body:
        if isinstance(node, ast.Assign) and any(
                isinstance(t, ast.Name) and t.id == "BENCH_VERBS" for t in node.targets):
            return ast.literal_eval(node.value)
    return []

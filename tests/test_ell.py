"""Greek: cells by feature tag, from the override table or by rule."""

import importlib.util
import pathlib
import re

import pytest

import zelvo

CODE = "ell"
ROOT = pathlib.Path(__file__).resolve().parent.parent

BENCH_VERBS = ["κλείνω", "γράφω", "έχω", "λέω", "κάνω", "έρχομαι", "μιλάω", "είμαι"]


def conj(word):
    return zelvo.conjugate(word, "ell")


# A verb in no table, one of each class, conjugated in full: the present
# by its ending, the past by the accent on the antepenult and the augment
# έ- of a two-syllable form, the aorist stem from the class guesser.
@pytest.mark.parametrize("word,present_all,imperfect,aorist,imperative,gerund", [
    ("σιδερώνω",
     ["σιδερώνω", "σιδερώνεις", "σιδερώνει", "σιδερώνουμε", "σιδερώνετε", "σιδερώνουν"],
     ["σιδέρωνα", "σιδέρωνες", "σιδέρωνε", "σιδερώναμε", "σιδερώνατε", "σιδέρωναν"],
     ["σιδέρωσα", "σιδέρωσες", "σιδέρωσε", "σιδερώσαμε", "σιδερώσατε", "σιδέρωσαν"],
     ["σιδέρωσε", "σιδερώστε"], "σιδερώνοντας"),
    # -άρω: the aorist has the imperfect's forms.
    ("παρκάρω",
     ["παρκάρω", "παρκάρεις", "παρκάρει", "παρκάρουμε", "παρκάρετε", "παρκάρουν"],
     ["πάρκαρα", "πάρκαρες", "πάρκαρε", "παρκάραμε", "παρκάρατε", "πάρκαραν"],
     ["πάρκαρα", "πάρκαρες", "πάρκαρε", "παρκάραμε", "παρκάρατε", "πάρκαραν"],
     ["πάρκαρε", "παρκάρετε"], "παρκάροντας"),
    ("καπνίζω",
     ["καπνίζω", "καπνίζεις", "καπνίζει", "καπνίζουμε", "καπνίζετε", "καπνίζουν"],
     ["κάπνιζα", "κάπνιζες", "κάπνιζε", "καπνίζαμε", "καπνίζατε", "κάπνιζαν"],
     ["κάπνισα", "κάπνισες", "κάπνισε", "καπνίσαμε", "καπνίσατε", "κάπνισαν"],
     ["κάπνισε", "καπνίστε"], "καπνίζοντας"),
    # -εύω: the aorist in -εψα; ευ before a vowel takes the accent on υ.
    ("φυτεύω",
     ["φυτεύω", "φυτεύεις", "φυτεύει", "φυτεύουμε", "φυτεύετε", "φυτεύουν"],
     ["φύτευα", "φύτευες", "φύτευε", "φυτεύαμε", "φυτεύατε", "φύτευαν"],
     ["φύτεψα", "φύτεψες", "φύτεψε", "φυτέψαμε", "φυτέψατε", "φύτεψαν"],
     ["φύτεψε", "φυτέψτε"], "φυτεύοντας"),
    ("τρυπάω",
     ["τρυπώ", "τρυπάς", "τρυπά", "τρυπούμε", "τρυπάτε", "τρυπούν"],
     ["τρυπούσα", "τρυπούσες", "τρυπούσε", "τρυπούσαμε", "τρυπούσατε", "τρυπούσαν"],
     ["τρύπησα", "τρύπησες", "τρύπησε", "τρυπήσαμε", "τρυπήσατε", "τρύπησαν"],
     ["τρύπησε", "τρυπήστε"], "τρυπώντας"),
    # -ώ of μπορώ's type (-είς).
    ("αποκωδικοποιώ",
     ["αποκωδικοποιώ", "αποκωδικοποιείς", "αποκωδικοποιεί", "αποκωδικοποιούμε",
      "αποκωδικοποιείτε", "αποκωδικοποιούν"],
     ["αποκωδικοποιούσα", "αποκωδικοποιούσες", "αποκωδικοποιούσε", "αποκωδικοποιούσαμε",
      "αποκωδικοποιούσατε", "αποκωδικοποιούσαν"],
     ["αποκωδικοποίησα", "αποκωδικοποίησες", "αποκωδικοποίησε", "αποκωδικοποιήσαμε",
      "αποκωδικοποιήσατε", "αποκωδικοποίησαν"],
     ["αποκωδικοποίησε", "αποκωδικοποιήστε"], "αποκωδικοποιώντας"),
    # -ομαι: the passive aorist in -ηκα, the imperative in -σου, -είτε, no
    # gerund.
    ("ξεμπερδεύομαι",
     ["ξεμπερδεύομαι", "ξεμπερδεύεσαι", "ξεμπερδεύεται", "ξεμπερδευόμαστε", "ξεμπερδεύεστε",
      "ξεμπερδεύονται"],
     ["ξεμπερδευόμουν", "ξεμπερδευόσουν", "ξεμπερδευόταν", "ξεμπερδευόμασταν",
      "ξεμπερδευόσασταν", "ξεμπερδεύονταν"],
     ["ξεμπερδεύτηκα", "ξεμπερδεύτηκες", "ξεμπερδεύτηκε", "ξεμπερδευτήκαμε", "ξεμπερδευτήκατε",
      "ξεμπερδεύτηκαν"],
     ["ξεμπερδέψου", "ξεμπερδευτείτε"], None),
    ("συγκινούμαι",
     ["συγκινούμαι", "συγκινείσαι", "συγκινείται", "συγκινούμαστε", "συγκινείστε",
      "συγκινούνται"],
     ["συγκινιόμουν", "συγκινιόσουν", "συγκινιόταν", "συγκινιόμασταν", "συγκινιόσασταν",
      "συγκινιόνταν"],
     ["συγκινήθηκα", "συγκινήθηκες", "συγκινήθηκε", "συγκινηθήκαμε", "συγκινηθήκατε",
      "συγκινήθηκαν"],
     ["συγκινήσου", "συγκινηθείτε"], None),
])
def test_unknown_verb_in_full(word, present_all, imperfect, aorist, imperative, gerund):
    r = conj(word)
    assert r.known is False
    assert (r.present_all, r.imperfect, r.aorist, r.imperative, r.gerund) == (
        present_all, imperfect, aorist, imperative, gerund)


@pytest.mark.parametrize("word,aorist_1sg,aorist_1pl,imperative", [
    # a velar or labial before the σ of the aorist is written ξ, ψ
    ("βρέχω", "έβρεξα", "βρέξαμε", ["βρέξε", "βρέξτε"]),
    ("λάμπω", "έλαμψα", "λάμψαμε", ["λάμψε", "λάμψτε"]),
    ("σκύβω", "έσκυψα", "σκύψαμε", ["σκύψε", "σκύψτε"]),
    # the passive aorist in -ήθηκα of a verb in -ιέμαι
    ("κουνιέμαι", "κουνήθηκα", "κουνηθήκαμε", ["κουνήσου", "κουνηθείτε"]),
    # a verb in -ιέμαι whose active in -άω has a row: its aorist tells
    ("κρεμιέμαι", "κρεμάστηκα", "κρεμαστήκαμε", ["κρεμάσου", "κρεμαστείτε"]),
    ("πετιέμαι", "πετάχτηκα", "πεταχτήκαμε", ["πετάξου", "πεταχτείτε"]),
    # σκ and γγ before the σ of the aorist and the τ of the passive: ξ, χτ
    ("διδάσκω", "δίδαξα", "διδάξαμε", ["δίδαξε", "διδάξτε"]),
    ("σφίγγω", "έσφιξα", "σφίξαμε", ["σφίξε", "σφίξτε"]),
    ("διδάσκομαι", "διδάχτηκα", "διδαχτήκαμε", ["διδάξου", "διδαχτείτε"]),
    ("σφίγγομαι", "σφίχτηκα", "σφιχτήκαμε", ["σφίξου", "σφιχτείτε"]),
    # -ύω after a consonant keeps its υ (not the ψ of -εύω)
    ("αναλύω", "ανάλυσα", "αναλύσαμε", ["ανάλυσε", "αναλύστε"]),
    ("ιδρύω", "ίδρυσα", "ιδρύσαμε", ["ίδρυσε", "ιδρύστε"]),
    # -σσω, -ττω make ξ; a passive stem in -πτ takes no second τ
    ("ταράσσω", "τάραξα", "ταράξαμε", ["τάραξε", "ταράξτε"]),
    ("φυλάττω", "φύλαξα", "φυλάξαμε", ["φύλαξε", "φυλάξτε"]),
    ("επισκέπτομαι", "επισκέφτηκα", "επισκεφτήκαμε", ["επισκέψου", "επισκεφτείτε"]),
    # -ίνω keeps its ν where the ending's edit would drop the ι (κρν)
    ("κλίνω", "έκλινα", "κλίναμε", ["κλίνε", "κλίνετε"]),
    # a verb in -ζομαι whose active makes its aorist in -ξα: -χτηκα
    ("τρομάζομαι", "τρομάχτηκα", "τρομαχτήκαμε", ["τρομάξου", "τρομαχτείτε"]),
    ("πειράζομαι", "πειράχτηκα", "πειραχτήκαμε", ["πειράξου", "πειραχτείτε"]),
    ("ανεβάζομαι", "ανεβάστηκα", "ανεβαστήκαμε", ["ανεβάσου", "ανεβαστείτε"]),
])
def test_unknown_aorist_stems(word, aorist_1sg, aorist_1pl, imperative):
    r = conj(word)
    assert (r.known, r.aorist[0], r.aorist[3], r.imperative) == (
        False, aorist_1sg, aorist_1pl, imperative)


# The learned compounds of a one-syllable root take the augment after the
# prefix where the stress would fall on it (υπέβαλα, but υποβάλαμε), in the
# imperfect too, never in the imperative; the root says the aorist stem.
@pytest.mark.parametrize("word,imperfect,aorist,imperative", [
    ("υποβάλλω",
     ["υπέβαλλα", "υπέβαλλες", "υπέβαλλε", "υποβάλλαμε", "υποβάλλατε", "υπέβαλλαν"],
     ["υπέβαλα", "υπέβαλες", "υπέβαλε", "υποβάλαμε", "υποβάλατε", "υπέβαλαν"],
     ["υπόβαλε", "υποβάλτε"]),
    ("αναλαμβάνω",
     ["αναλάμβανα", "αναλάμβανες", "αναλάμβανε", "αναλαμβάναμε", "αναλαμβάνατε", "αναλάμβαναν"],
     ["ανέλαβα", "ανέλαβες", "ανέλαβε", "αναλάβαμε", "αναλάβατε", "ανέλαβαν"],
     ["ανάλαβε", "αναλάβετε"]),
    ("διακρίνω",
     ["διέκρινα", "διέκρινες", "διέκρινε", "διακρίναμε", "διακρίνατε", "διέκριναν"],
     ["διέκρινα", "διέκρινες", "διέκρινε", "διακρίναμε", "διακρίνατε", "διέκριναν"],
     ["διάκρινε", "διακρίνετε"]),
    ("εμπλέκω",
     ["ενέπλεκα", "ενέπλεκες", "ενέπλεκε", "εμπλέκαμε", "εμπλέκατε", "ενέπλεκαν"],
     ["ενέπλεξα", "ενέπλεξες", "ενέπλεξε", "εμπλέξαμε", "εμπλέξατε", "ενέπλεξαν"],
     ["έμπλεξε", "εμπλέξτε"]),
    ("αποτυγχάνω",
     ["αποτύγχανα", "αποτύγχανες", "αποτύγχανε", "αποτυγχάναμε", "αποτυγχάνατε",
      "αποτύγχαναν"],
     ["απέτυχα", "απέτυχες", "απέτυχε", "αποτύχαμε", "αποτύχατε", "απέτυχαν"],
     ["απότυχε", "αποτύχετε"]),
    ("εκπλήσσω",
     ["εξέπλησσα", "εξέπλησσες", "εξέπλησσε", "εκπλήσσαμε", "εκπλήσσατε", "εξέπλησσαν"],
     ["εξέπληξα", "εξέπληξες", "εξέπληξε", "εκπλήξαμε", "εκπλήξατε", "εξέπληξαν"],
     ["έκπληξε", "εκπλήξτε"]),
    ("αποστέλλω",
     ["απέστελλα", "απέστελλες", "απέστελλε", "αποστέλλαμε", "αποστέλλατε", "απέστελλαν"],
     ["απέστειλα", "απέστειλες", "απέστειλε", "αποστείλαμε", "αποστείλατε", "απέστειλαν"],
     ["απόστειλε", "αποστείλτε"]),
])
def test_learned_compounds(word, imperfect, aorist, imperative):
    r = conj(word)
    assert (r.known, r.imperfect, r.aorist, r.imperative) == (
        False, imperfect, aorist, imperative)


# Audit of common verbs: cells the tables or rules got wrong or left open.
@pytest.mark.parametrize("word,attr,expected", [
    # πηγαίνω has πάω's aorist, without the augment of a two-syllable form
    ("πηγαίνω", "aorist", ["πήγα", "πήγες", "πήγε", "πήγαμε", "πήγατε", "πήγαν"]),
    ("πηγαίνω", "imperative", ["πήγαινε", "πηγαίνετε"]),
    ("πηγαίνω", "imperfect", ["πήγαινα", "πήγαινες", "πήγαινε", "πηγαίναμε", "πηγαίνατε",
                              "πήγαιναν"]),
    # the compounds of αιρώ: -εσα
    ("αφαιρώ", "aorist", ["αφαίρεσα", "αφαίρεσες", "αφαίρεσε", "αφαιρέσαμε", "αφαιρέσατε",
                          "αφαίρεσαν"]),
    ("αφαιρώ", "present_all", ["αφαιρώ", "αφαιρείς", "αφαιρεί", "αφαιρούμε", "αφαιρείτε",
                               "αφαιρούν"]),
    # ξανα- keeps the aorist of the verb it stands before
    ("ξαναγελάω", "aorist", ["ξαναγέλασα", "ξαναγέλασες", "ξαναγέλασε", "ξαναγελάσαμε",
                             "ξαναγελάσατε", "ξαναγέλασαν"]),
    ("ξαναγράφω", "aorist", ["ξανάγραψα", "ξανάγραψες", "ξανάγραψε", "ξαναγράψαμε",
                             "ξαναγράψατε", "ξανάγραψαν"]),
    ("ξαναπαίρνω", "aorist", ["ξαναπήρα", "ξαναπήρες", "ξαναπήρε", "ξαναπήραμε", "ξαναπήρατε",
                              "ξαναπήραν"]),
    ("ξαναπαίρνω", "imperative", ["ξαναπάρε", "ξαναπάρτε"]),
    ("ξαναλέω", "imperative", ["ξαναπές", "ξαναπείτε"]),
    # βαριέμαι has no imperative in use (only μη βαριέσαι)
    ("βαριέμαι", "imperative", [None, None]),
    ("βαριέμαι", "aorist", ["βαρέθηκα", "βαρέθηκες", "βαρέθηκε", "βαρεθήκαμε", "βαρεθήκατε",
                            "βαρέθηκαν"]),
])
def test_audit_cells(word, attr, expected):
    assert getattr(conj(word), attr) == expected


# A compound of a verb with a row takes that verb's aorist behind its
# prefix (ξεβγάζω on βγάζω: ξέβγαλα, not the -ασα of -άζω), the augment and
# the accent placed as in any past form; a learned one keeps the augment
# after its prefix (απέφυγα).
@pytest.mark.parametrize("word,aorist,imperative", [
    ("ξεβγάζω", ["ξέβγαλα", "ξέβγαλες", "ξέβγαλε", "ξεβγάλαμε", "ξεβγάλατε", "ξέβγαλαν"],
     ["ξέβγαλε", "ξεβγάλτε"]),
    ("ανταλλάζω", ["αντάλλαξα", "αντάλλαξες", "αντάλλαξε", "ανταλλάξαμε", "ανταλλάξατε",
                   "αντάλλαξαν"], ["αντάλλαξε", "ανταλλάξτε"]),
    ("παρακαλώ", ["παρακάλεσα", "παρακάλεσες", "παρακάλεσε", "παρακαλέσαμε", "παρακαλέσατε",
                  "παρακάλεσαν"], ["παρακάλεσε", "παρακαλέστε"]),
    ("αποφεύγω", ["απέφυγα", "απέφυγες", "απέφυγε", "αποφύγαμε", "αποφύγατε", "απέφυγαν"],
     ["απόφυγε", "αποφύγετε"]),
])
def test_compounds_follow_their_verb_aorist(word, aorist, imperative):
    r = conj(word)
    assert (r.aorist, r.imperative) == (aorist, imperative)


# A compound of a one-syllable verb in a vowel is conjugated as that verb,
# its irregular imperative behind the prefix.
@pytest.mark.parametrize("word,present_all,imperfect,imperative,gerund", [
    ("ξανατρώω", ["ξανατρώω", "ξανατρώς", "ξανατρώει", "ξανατρώμε", "ξανατρώτε", "ξανατρώνε"],
     ["ξανάτρωγα", "ξανάτρωγες", "ξανάτρωγε", "ξανατρώγαμε", "ξανατρώγατε", "ξανάτρωγαν"],
     ["ξαναφάε", "ξαναφάτε"], "ξανατρώγοντας"),
    ("ξαναλέω", ["ξαναλέω", "ξαναλές", "ξαναλέει", "ξαναλέμε", "ξαναλέτε", "ξαναλένε"],
     ["ξανάλεγα", "ξανάλεγες", "ξανάλεγε", "ξαναλέγαμε", "ξαναλέγατε", "ξανάλεγαν"],
     ["ξαναπές", "ξαναπείτε"], "ξαναλέγοντας"),
])
def test_compounds_of_one_syllable_verbs(word, present_all, imperfect, imperative, gerund):
    r = conj(word)
    assert (r.present_all, r.imperfect, r.imperative, r.gerund) == (
        present_all, imperfect, imperative, gerund)


# ξανα- keeps a verb's suppletive aorist and imperative (ήρθα, έλα), a
# middle one's too; an imperfective imperative of the verb (δίνε) is not
# taken; after ξανα- a -άω verb of one syllable keeps its type (ξαναπάς),
# a learned compound contracts (διασπάς).
@pytest.mark.parametrize("word,attr,expected", [
    ("ξαναέρχομαι", "aorist", ["ξαναήρθα", "ξαναήρθες", "ξαναήρθε", "ξαναήρθαμε", "ξαναήρθατε",
                               "ξαναήρθαν"]),
    ("ξαναέρχομαι", "imperative", ["ξαναέλα", "ξαναελάτε"]),
    ("ξαναδίνω", "imperative", ["ξανάδωσε", "ξαναδώστε"]),
    ("ξαναπάω", "present_all", ["ξαναπάω", "ξαναπάς", "ξαναπάει", "ξαναπάμε", "ξαναπάτε",
                                "ξαναπάνε"]),
    ("διασπάω", "present_all", ["διασπώ", "διασπάς", "διασπά", "διασπούμε", "διασπάτε",
                                "διασπούν"]),
])
def test_spoken_compounds_keep_their_verb(word, attr, expected):
    assert getattr(conj(word), attr) == expected




# The present type of a verb in -ώ: μπορώ's (-είς) for the written
# language's -φωνώ, -χωρώ, -οικώ; μιλάω's (-άς) where the source's
# imperfective future shows it (θα κυβερνάτε) or the verb after the
# prefix is of that type (ξαναρωτώ on ρωτάω).
@pytest.mark.parametrize("word,second,third", [
    ("συμφωνώ", "συμφωνείς", "συμφωνεί"),
    ("επικοινωνώ", "επικοινωνείς", "επικοινωνεί"),
    ("προχωρώ", "προχωρείς", "προχωρεί"),
    ("κατοικώ", "κατοικείς", "κατοικεί"),
    ("κυβερνώ", "κυβερνάς", "κυβερνά"),
    ("ξαναρωτώ", "ξαναρωτάς", "ξαναρωτά"),
    ("ξαναθεωρώ", "ξαναθεωρείς", "ξαναθεωρεί"),
])
def test_present_type_of_verbs_in_omega_accented(word, second, third):
    r = conj(word)
    assert (r.present_all[1], r.present_all[2]) == (second, third)


# The verbs that users found wanting: an unlisted verb gets its past and
# imperative, βαριέμαι is a deponent in -ιέμαι with its own aorist.
@pytest.mark.parametrize("word,attr,expected", [
    ("παρκάρω", "imperfect", ["πάρκαρα", "πάρκαρες", "πάρκαρε", "παρκάραμε", "παρκάρατε",
                              "πάρκαραν"]),
    ("παρκάρω", "aorist", ["πάρκαρα", "πάρκαρες", "πάρκαρε", "παρκάραμε", "παρκάρατε",
                           "πάρκαραν"]),
    ("παρκάρω", "imperative", ["πάρκαρε", "παρκάρετε"]),
    ("βαριέμαι", "present_all", ["βαριέμαι", "βαριέσαι", "βαριέται", "βαριόμαστε", "βαριέστε",
                                 "βαριούνται"]),
    ("βαριέμαι", "imperfect", ["βαριόμουν", "βαριόσουν", "βαριόταν", "βαριόμασταν",
                               "βαριόσασταν", "βαριόνταν"]),
    ("βαριέμαι", "gerund", None),
])
def test_user_reported_verbs(word, attr, expected):
    assert getattr(conj(word), attr) == expected


@pytest.mark.parametrize("word,present_all,imperfect", [
    ("κουνιέμαι",
     ["κουνιέμαι", "κουνιέσαι", "κουνιέται", "κουνιόμαστε", "κουνιέστε", "κουνιούνται"],
     ["κουνιόμουν", "κουνιόσουν", "κουνιόταν", "κουνιόμασταν", "κουνιόσασταν", "κουνιόνταν"]),
    ("εξαρτώμαι",
     ["εξαρτώμαι", "εξαρτάσαι", "εξαρτάται", "εξαρτώμαστε", "εξαρτάστε", "εξαρτώνται"],
     ["εξαρτώμουν", "εξαρτώσουν", "εξαρτώταν", "εξαρτώμασταν", "εξαρτώσασταν", "εξαρτώνταν"]),
])
def test_unknown_middle_present_and_imperfect(word, present_all, imperfect):
    r = conj(word)
    assert (r.known, r.present_all, r.imperfect, r.gerund) == (False, present_all, imperfect, None)


@pytest.mark.parametrize("word,present_all,gerund", [
    # An -άω verb contracts: μιλώ, μιλάς, μιλούμε.
    ("σκαρφαλάω", ["σκαρφαλώ", "σκαρφαλάς", "σκαρφαλά", "σκαρφαλούμε", "σκαρφαλάτε",
                   "σκαρφαλούν"], "σκαρφαλώντας"),
    # A one-syllable stem keeps its vowel: (λέ)ς, λέει; the 2sg loses its accent.
    ("φταίω", ["φταίω", "φταις", "φταίει", "φταίμε", "φταίτε", "φταίνε"], "φταίγοντας"),
    # -ούω: ακούς, ακούν.
    ("παρακούω", ["παρακούω", "παρακούς", "παρακούει", "παρακούμε", "παρακούτε",
                  "παρακούν"], "παρακούγοντας"),
    # A learned verb in -έω takes the endings as they are.
    ("αναπνέω", ["αναπνέω", "αναπνέεις", "αναπνέει", "αναπνέουμε", "αναπνέετε",
                 "αναπνέουν"], "αναπνέοντας"),
])
def test_rule_present_and_gerund(word, present_all, gerund):
    r = conj(word)
    assert (r.present_all, r.gerund) == (present_all, gerund)


@pytest.mark.parametrize("word,attr,expected", [
    ("γράφω", "imperfect", ["έγραφα", "έγραφες", "έγραφε", "γράφαμε", "γράφατε", "έγραφαν"]),
    ("γράφω", "aorist", ["έγραψα", "έγραψες", "έγραψε", "γράψαμε", "γράψατε", "έγραψαν"]),
    ("γράφω", "imperative", ["γράψε", "γράψτε"]),
    ("είμαι", "present_all", ["είμαι", "είσαι", "είναι", "είμαστε", "είστε", "είναι"]),
    ("είμαι", "imperfect", ["ήμουν", "ήσουν", "ήταν", "ήμαστε", "ήσαστε", "ήταν"]),
    ("είμαι", "aorist", [None] * 6),
    # A row's "∅": no such form, where the rules would build one.
    ("έχω", "aorist", [None] * 6),
    ("μπορώ", "imperative", [None, None]),
    ("κλείνω", "aorist", ["έκλεισα", "έκλεισες", "έκλεισε", "κλείσαμε", "κλείσατε", "έκλεισαν"]),
    # The internal augment that a row shows in one tense is carried over to
    # the persons it lacks in the other (ανέβαλλα: ανέβαλα).
    ("αναβάλλω", "aorist", ["ανέβαλα", "ανέβαλες", "ανέβαλε", "αναβάλαμε", "αναβάλατε",
                           "ανέβαλαν"]),
    ("επιτρέπω", "aorist", ["επέτρεψα", "επέτρεψες", "επέτρεψε", "επιτρέψαμε", "επιτρέψατε",
                           "επέτρεψαν"]),
    ("πικραίνω", "aorist", ["πίκρανα", "πίκρανες", "πίκρανε", "πικράναμε", "πικράνατε",
                           "πίκραναν"]),
    ("έχω", "imperfect", ["είχα", "είχες", "είχε", "είχαμε", "είχατε", "είχανε"]),
    ("λέω", "aorist", ["είπα", "είπες", "είπε", "είπαμε", "είπατε", "είπαν"]),
    ("λέω", "imperative", ["πες", "πείτε"]),
    ("τρώω", "aorist", ["έφαγα", "έφαγες", "έφαγε", "φάγαμε", "φάγατε", "έφαγαν"]),
    ("πάω", "imperfect", ["πήγαινα", "πήγαινες", "πήγαινε", "πηγαίναμε", "πηγαίνατε",
                         "πήγαιναν"]),
    ("πάω", "aorist", ["πήγα", "πήγες", "πήγε", "πήγαμε", "πήγατε", "πήγαν"]),
    ("βλέπω", "aorist", ["είδα", "είδες", "είδε", "είδαμε", "είδατε", "είδαν"]),
    ("έρχομαι", "present_all", ["έρχομαι", "έρχεσαι", "έρχεται", "ερχόμαστε", "έρχεστε",
                                "έρχονται"]),
    ("έρχομαι", "aorist", ["ήρθα", "ήρθες", "ήρθε", "ήρθαμε", "ήρθατε", "ήρθαν"]),
    ("έρχομαι", "imperative", ["έλα", "ελάτε"]),
    ("μιλάω", "imperfect", ["μιλούσα", "μιλούσες", "μιλούσε", "μιλούσαμε", "μιλούσατε",
                           "μιλούσαν"]),
    ("μιλάω", "aorist", ["μίλησα", "μίλησες", "μίλησε", "μιλήσαμε", "μιλήσατε", "μίλησαν"]),
    ("θυμάμαι", "aorist", ["θυμήθηκα", "θυμήθηκες", "θυμήθηκε", "θυμηθήκαμε", "θυμηθήκατε",
                           "θυμήθηκαν"]),
    # ευ before a vowel: the accent goes on its υ.
    ("δουλεύω", "imperfect", ["δούλευα", "δούλευες", "δούλευε", "δουλεύαμε", "δουλεύατε",
                             "δούλευαν"]),
    # Audit: οι before η is two syllables (χρησιμοποι-ή-σαμε), before α one
    # (μοιά-ζαμε).
    ("χρησιμοποιώ", "aorist", ["χρησιμοποίησα", "χρησιμοποίησες", "χρησιμοποίησε",
                              "χρησιμοποιήσαμε", "χρησιμοποιήσατε", "χρησιμοποίησαν"]),
    ("μοιάζω", "imperfect", ["έμοιαζα", "έμοιαζες", "έμοιαζε", "μοιάζαμε", "μοιάζατε",
                            "έμοιαζαν"]),
    ("πέφτω", "aorist", ["έπεσα", "έπεσες", "έπεσε", "πέσαμε", "πέσατε", "έπεσαν"]),
    # Audit: where the source has the imperfective imperative (δίνετε), the
    # other person is imperfective too, not our δώσε; where it agrees with
    # ours (άκουσε), ours completes it.
    ("δίνω", "imperative", ["δίνε", "δίνετε"]),
    ("ακούω", "imperative", ["άκουσε", "ακούστε"]),
    # Audit: the source's imperfect 1pl was the present φοβόμαστε.
    ("φοβάμαι", "imperfect", ["φοβόμουν", "φοβόσουν", "φοβόταν", "φοβόμασταν", "φοβόσασταν",
                             "φοβούνταν"]),
])
def test_table_rows(word, attr, expected):
    assert getattr(conj(word), attr) == expected


def test_row_with_dash_cells_falls_back_to_the_rule():
    # παίρνω's row gives the imperfect and aorist; its present 2sg, 3sg and
    # its gerund are "-" and come from the rule, its imperative from the row.
    r = conj("παίρνω")
    assert r.present_all == ["παίρνω", "παίρνεις", "παίρνει", "παίρνουμε", "παίρνετε",
                             "παίρνουν"]
    assert r.gerund == "παίρνοντας"
    assert r.aorist[0] == "πήρα"
    assert r.imperative == ["πάρε", "πάρτε"]


def test_row_cells_and_rules_together():
    # φταίω's row has no imperative; γαμιέμαι's gives its present 2pl, its
    # imperfect 1sg and its aorist, the rules the other persons.
    r = conj("φταίω")
    assert (r.imperative, r.gerund, r.aorist[0]) == ([None, None], "φταίγοντας", "έφταιξα")
    r = conj("γαμιέμαι")
    assert r.present_all == ["γαμιέμαι", "γαμιέσαι", "γαμιέται", "γαμιόμαστε", "γαμιέστε",
                             "γαμιούνται"]
    assert (r.imperfect[0], r.aorist[0], r.gerund) == ("γαμιόμουν", "γαμήθηκα", None)


@pytest.mark.parametrize("word,present_all,aorist_1sg", [
    # A verb in -ώ whose -άω twin has a row is of its type and takes its
    # cells outside the present.
    ("μιλώ", ["μιλώ", "μιλάς", "μιλά", "μιλούμε", "μιλάτε", "μιλούν"], "μίλησα"),
    ("πετώ", ["πετώ", "πετάς", "πετά", "πετούμε", "πετάτε", "πετούν"], "πέταξα"),
    # A one-syllable verb without a vowel before -ω is contracted.
    ("ζω", ["ζω", "ζεις", "ζει", "ζούμε", "ζείτε", "ζουν"], "έζησα"),
])
def test_contracted_twins(word, present_all, aorist_1sg):
    r = conj(word)
    assert (r.present_all, r.aorist[0]) == (present_all, aorist_1sg)


@pytest.mark.parametrize("word,present", [
    ("μπορώ", "μπορώ"), ("αγαπώ", "αγαπώ"), ("θεωρώ", "θεωρώ"),
    ("σκέφτομαι", "σκέφτομαι"), ("γαμιέμαι", "γαμιέμαι"),
    # Capitals reach the rows through the lower-case form.
    ("Μπορώ", "μπορώ"), ("ΜΠΟΡΏ", "μπορώ"), ("ΈΡΧΟΜΑΙ", "έρχομαι"), ("  Γράφω ", "γράφω"),
    ("ΚΛΕΊΝΩ", "κλείνω"), ("ΣΙΔΕΡΏΝΩ", "σιδερώνω"),
])
def test_accepted_from_the_table(word, present):
    assert conj(word).present == present


@pytest.mark.parametrize("word", [
    "", "   ", "ω", "'ω", "κλείνω γράφω", "φαντάζομαι2", "μαι", "ομαι", "ώ",
    "κλείνει", "έγραψα", "γράφεσαι", "ερχόμαστε", "grafo", "κλείνω\u200b", "ω ω",
])
def test_refused(word):
    with pytest.raises(ValueError, match="^not a Greek verb: "):
        conj(word)


def test_repr_and_attributes():
    r = conj("γράφω")
    assert repr(r) == 'GreekConjugation("γράφω")'
    assert list(type(r)._fields) == [
        "present", "present_all", "imperfect", "aorist", "imperative", "gerund"]


def _tool():
    path = ROOT / "tools" / f"{CODE}_overrides.py"
    spec = importlib.util.spec_from_file_location(f"{CODE}_overrides", path)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


def test_generator_model_agrees_with_module():
    # The generator keeps only the cells where its model of the rules
    # differs from the wanted form: a model that drifted from the module
    # would keep the wrong cells.
    tool = _tool()
    if not (tool.common.sources_dir() / f"{CODE}.tsv").exists():
        pytest.skip("no UniMorph source")
    paradigms = tool.unimorph(CODE)
    rows = tool.build_rows(tool.target(paradigms)[0])
    src = tool.source(paradigms)
    wrong = []
    # The model knows the rows and the rule of the present and the gerund
    # of a verb in -ω; the cells it leaves open are the module's other rules'.
    for lemma in sorted(set(rows) | set(src)):
        r = conj(lemma)
        table = type("T", (), r.to_dict())
        for tag in tool.TAGS:
            got = tool.module_cell(table, tag)
            want = tool.form(lemma, tag, rows)
            in_row = tag in rows.get(lemma, {})
            if (want is not None or in_row) and got != want:
                wrong.append((lemma, tag, got))
    assert wrong == []


def test_header_examples_and_tags():
    text = (ROOT / "src" / f"{CODE}.hpp").read_text(encoding="utf-8")
    examples = re.findall(r'^//   (zelvo\.conjugate\(.*\)\S*) -> "(.*)"$', text, re.M)
    assert examples
    for call, expected in examples:
        assert eval(call, {"zelvo": zelvo}) == expected
    tags = re.search(r"kTags = \{(.*?)\};", text, re.S).group(1)
    tool = ROOT / "tools" / f"{CODE}_overrides.py"
    spec = importlib.util.spec_from_file_location(f"{CODE}_overrides", tool)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    assert re.findall(r'"([^"]*)"', tags) == module.TAGS


# known: a verb with a row of the override table or a verb of the source;
# anything else is conjugated from its spelling alone.
@pytest.mark.parametrize(
    "word,known",
    [
        ("γράφω", True),      # a row (the source lacks it)
        ("αγναντεύω", True),  # regular, a verb of the source
        ("Αγναντεύω", True),  # looked up lower-cased
        ("σιδερώνω", False),  # regular and not listed
        ("γλορπώνω", False),  # made up
    ],
)
def test_known_says_whether_the_verb_is_in_the_tables(word, known):
    assert zelvo.conjugate(word, "ell").known is known


def test_every_listed_verb_is_accepted():
    # The list of known verbs holds verbs only, not the inflected forms and
    # word groups that the source lists as lemmas (είχα, θα έχω).
    lines = (ROOT / "data" / CODE / "verbs.tsv").read_text(encoding="utf-8").splitlines()
    verbs = [w for w in lines if w and not w.startswith("#")]
    refused = []
    for word in verbs:
        try:
            conj(word)
        except ValueError:
            refused.append(word)
    assert refused == []

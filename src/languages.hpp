// Every language the module serves: one header each, and the list of them.
//
// ZELVO_LANGUAGES(X) calls X(code) once per language, in the order of
// `Lang`; ZELVO_CLASS_ORDER(X) once per language in the order in which the
// result classes are added to the module.  Adding a language changes
// neither: every language is listed here from the start.
#pragma once

#include "afr.hpp"
#include "amh.hpp"
#include "ara.hpp"
#include "aze.hpp"
#include "bel.hpp"
#include "ben.hpp"
#include "bul.hpp"
#include "cat.hpp"
#include "ces.hpp"
#include "cym.hpp"
#include "dan.hpp"
#include "deu/deu.hpp"
#include "ell.hpp"
#include "eng.hpp"
#include "epo.hpp"
#include "est.hpp"
#include "fao.hpp"
#include "fin.hpp"
#include "fra.hpp"
#include "gla.hpp"
#include "gle.hpp"
#include "glg.hpp"
#include "grn.hpp"
#include "guj.hpp"
#include "haw.hpp"
#include "heb.hpp"
#include "hin.hpp"
#include "hye.hpp"
#include "ind.hpp"
#include "isl.hpp"
#include "ita.hpp"
#include "jpn.hpp"
#include "kan.hpp"
#include "kaz.hpp"
#include "kor.hpp"
#include "lat.hpp"
#include "ltz.hpp"
#include "mar.hpp"
#include "mkd.hpp"
#include "nld.hpp"
#include "nob.hpp"
#include "oci.hpp"
#include "pes.hpp"
#include "pol.hpp"
#include "por.hpp"
#include "ron.hpp"
#include "rus.hpp"
#include "slv.hpp"
#include "spa.hpp"
#include "sqi.hpp"
#include "swa.hpp"
#include "swe.hpp"
#include "tam.hpp"
#include "tat.hpp"
#include "tel.hpp"
#include "tgl.hpp"
#include "tuk.hpp"
#include "tur.hpp"
#include "ukr.hpp"
#include "urd.hpp"
#include "uzb.hpp"
#include "ydd.hpp"
#include "zul.hpp"

#define ZELVO_LANGUAGES(X) \
  X(deu) X(cat) X(ces) X(dan) X(eng) X(est) X(fin) X(fra) \
  X(slv) X(spa) X(por) X(gle) X(hye) X(isl) X(ita) X(kor) \
  X(rus) X(nld) X(nob) X(ron) X(swe) X(ukr) X(jpn) X(tur) \
  X(hin) X(swa) X(tam) X(tel) X(tgl) X(pes) X(kan) X(guj) \
  X(urd) X(ben) X(mar) X(mkd) X(afr) X(bul) X(ell) X(sqi) \
  X(pol) X(aze) X(uzb) X(tuk) X(bel) X(cym) X(fao) X(glg) \
  X(kaz) X(lat) X(ltz) X(oci) X(tat) X(ydd) X(ara) X(heb) \
  X(amh) X(ind) X(zul) X(epo) X(gla) X(grn) X(haw)

#define ZELVO_CLASS_ORDER(X) \
  X(deu) X(fra) X(spa) X(cat) X(rus) X(nld) X(hye) X(hin) \
  X(mar) X(mkd) X(afr) X(bul) X(ell) X(sqi) X(pol) X(aze) \
  X(uzb) X(tuk) X(bel) X(cym) X(fao) X(glg) X(kaz) X(lat) \
  X(ltz) X(oci) X(tat) X(ydd) X(ara) X(heb) X(amh) X(ind) \
  X(zul) X(haw) X(epo) X(gla) X(grn) X(kor) X(tur) X(por) \
  X(ron) X(eng) X(dan) X(nob) X(ces) X(slv) X(est) X(fin) \
  X(gle) X(ita) X(swe) X(ukr) X(isl) X(jpn) X(swa) X(tam) \
  X(tel) X(tgl) X(pes) X(kan) X(guj) X(urd) X(ben)

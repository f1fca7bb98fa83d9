#include "tgl.hpp"

#include "python/record.hpp"

namespace zelvo::tgl {

namespace {

using python::attribute;

constexpr python::Attribute kAttributes[] = {
    attribute<&Table::infinitive>("infinitive"),
    attribute<&Table::actor>("actor"),
    attribute<&Table::patient>("patient"),
};

}  // namespace

const python::ClassSpec& Language::class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "TagalogConjugation",
      "The conjugation of one Tagalog verb (see `zelvo::tgl`). Each voice\n"
      "row is [perfective, imperfective, contemplated]; `patient` holds\n"
      "empty strings when the root takes no patient voice.",
      kAttributes);
  return spec;
}

}  // namespace zelvo::tgl

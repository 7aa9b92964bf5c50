// fenwold-gencase: writes a case document, either a bundled example or a
// column of any size.
//
//   fenwold-gencase --example debutanizer -o examples/debutanizer.hsc
//   fenwold-gencase --stages 1000 --components 101 --feeds 11 --products 21
//                   --pump-arounds 11 -o big.hsc

#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "examples/casegen.h"
#include "sim/failure.h"

int main(int argc, char** argv) {
  namespace cg = fenwold::casegen;
  CLI::App app{"Writes a case document (fenwold-case/1) of a converged column."};
  std::string example, output = "-", title;
  int stages = 20, components = 6, feeds = 2, products = 4, pump_arounds = 1, build = 3871;
  bool compact = false, list = false;
  app.add_option("--example", example, "a bundled example by name (see --list)");
  app.add_flag("--list", list, "list the bundled examples");
  app.add_option("-o,--output", output, "the file to write; - for standard output");
  // At least 3 stages, so even with a condenser and a reboiler one tray remains for LaidOut.
  app.add_option("--stages", stages, "stages, with the condenser and the reboiler")
      ->check(CLI::Range(3, 32000));
  app.add_option("--components", components, "components")->check(CLI::Range(1, 32000));
  // These minimums match the ones SizedCase enforces, so a valid command line never fails that
  // check.
  app.add_option("--feeds", feeds, "feeds: material feeds and the reboiler duty")
      ->check(CLI::Range(2, 32000));
  app.add_option("--products", products,
                 "products: distillate, bottoms, side draws and the condenser duty")
      ->check(CLI::Range(3, 32000));
  app.add_option("--pump-arounds", pump_arounds, "pump-arounds")->check(CLI::Range(0, 32000));
  app.add_option("--title", title, "the case title");
  app.add_option("--build", build, "the simulator's program build");
  app.add_flag("--compact", compact, "no indentation");
  // On a parse error or --help, this returns from main with CLI11's exit code.
  CLI11_PARSE(app, argc, argv);

  try {
    if (list) {
      for (const std::string& name : cg::ExampleNames()) std::cout << name << "\n";
      return 0;
    }
    // An example name takes precedence over the sizing options, which are then ignored.
    cg::CaseDesign design = example.empty()
                                ? cg::SizedCase(stages, components, feeds, products, pump_arounds)
                                : cg::Example(example);
    // --build and --title apply only to sized cases; an example keeps its own title.
    if (example.empty()) {
      design.program_build = build;
      if (!title.empty()) design.title = title;
    }
    // --compact passes an indent of -1 for no indentation; otherwise the text is indented by 2.
    const std::string text = cg::MakeCaseText(design, compact ? -1 : 2);
    if (output == "-") {
      std::cout << text;
    } else {
      // Binary mode writes the text byte for byte, without newline translation.
      std::ofstream out(output, std::ios::binary);
      out << text;
      // Closing before the check makes a failure to flush the last bytes show up in the stream
      // state.
      out.close();
      if (!out) {
        std::cerr << "fenwold-gencase: cannot write " << output << "\n";
        return 1;
      }
    }
  } catch (const fenwold::Failure& failure) {
    std::cerr << "fenwold-gencase: " << failure.what() << "\n";
    return 1;
  }
  return 0;
}

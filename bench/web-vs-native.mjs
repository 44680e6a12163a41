// The WebAssembly solver's time beside the native one's, on the benchmark's cases, in one run:
// each case timed by the native build of bench/chrono_solveur.cpp, then by its WebAssembly build
// under this node, one after the other so that both see the same load, five turns each. Both
// solve the same draws, which the states visited confirm.
//
//   node bench/web-vs-native.mjs NATIVE-CHRONO WASM-CHRONO.js
//
// scripts/web-speed.sh builds both and runs this.
import { execFileSync } from "node:child_process";

const [natif, wasm] = process.argv.slice(2);
if (!natif || !wasm) {
  console.error("usage: node web-vs-native.mjs NATIVE-CHRONO WASM-CHRONO.js");
  process.exit(2);
}
const lancer = (commande, args) => execFileSync(commande, args, { encoding: "utf8" }).trim().split("\t");

console.log("case\tdraws\tnative µs/solve\twasm µs/solve\tratio");
let pire = 0;
for (const etiquette of execFileSync(natif, { encoding: "utf8" }).trim().split("\n")) {
  // Five turns each, alternating; the fastest counts, as a loaded machine only slows a turn.
  let usNatif = Infinity;
  let usWasm = Infinity;
  let nbTirages, noeudsNatif, noeudsWasm;
  for (let tour = 0; tour < 5; ++tour) {
    const natifMesure = lancer(natif, [etiquette]);
    const wasmMesure = lancer(process.execPath, ["--no-experimental-fetch", wasm, etiquette]);
    [, nbTirages, , noeudsNatif] = natifMesure;
    noeudsWasm = wasmMesure[3];
    usNatif = Math.min(usNatif, Number(natifMesure[2]));
    usWasm = Math.min(usWasm, Number(wasmMesure[2]));
  }
  if (noeudsNatif !== noeudsWasm) {
    console.error(`${etiquette}: ${noeudsNatif} states natively, ${noeudsWasm} in WebAssembly`);
    process.exit(1);
  }
  const rapport = usWasm / usNatif;
  pire = Math.max(pire, rapport);
  console.log(`${etiquette}\t${nbTirages}\t${usNatif}\t${usWasm}\t${rapport.toFixed(2)}`);
}
console.log(`largest ratio ${pire.toFixed(2)}`);

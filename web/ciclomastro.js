// window.ciclomastro, for scripts and tests: `pronto`, a Promise that
// resolves once the WebAssembly modules are loaded, and then, synchronously,
// `analizza(testo, esponente)`, the object of one line of `ciclomastro-cli
// --json --potenza esponente`; `banco(testo)`, that of `ciclomastro-cli
// --banco - --json` for a bench file's text ({"errore"} for a file it
// refuses); `tipiCiclici(n, soloAlterno)`, that of `--tipi-ciclici n
// [--alterno] --json`; `verifica(compito, risposta, passaggi,
// sinistraDestra)`, that of `--verifica ... --json`. The page itself
// reaches the modules through `modulo()` and `moduloBanco()`; the bench's
// module is fetched only when first needed (`caricaBanco()`).

import CiclomastroModule from './ciclomastro-core.js';

export const GradoMinimoTipi = 1;
export const GradoMassimoTipi = 30;

export const EsponenteMinimo = -999999999;
export const EsponenteMassimo = 999999999;

let core = null;
let banco = null;
let caricamentoBanco = null;

// Whether k is an exponent the details accept.
export function esponenteValido(k) {
  return Number.isInteger(k) && k >= EsponenteMinimo && k <= EsponenteMassimo;
}

// The loaded module; throws before `pronto` has resolved.
export function modulo() {
  if (core === null) {
    throw new Error('Il modulo di Ciclomastro non è ancora caricato: attendere ciclomastro.pronto');
  }
  return core;
}

export function analizza(testo, esponente = 2) {
  if (typeof testo !== 'string') {
    throw new TypeError('Il testo da analizzare deve essere una stringa');
  }
  if (!esponenteValido(esponente)) {
    throw new RangeError(`L'esponente deve essere un numero intero da ${EsponenteMinimo} a ${EsponenteMassimo}`);
  }
  return JSON.parse(modulo().analizza(testo, esponente));
}

// The bench's module, loaded once.
export function caricaBanco() {
  if (caricamentoBanco === null) {
    caricamentoBanco = import('./ciclomastro-banco.js')
      .then((module) => module.default())
      .then((loaded) => {
        banco = loaded;
        return loaded;
      });
    // A failed load may be tried again.
    caricamentoBanco.catch(() => {
      caricamentoBanco = null;
    });
  }
  return caricamentoBanco;
}

export function moduloBanco() {
  if (banco === null) {
    throw new Error('Il modulo del banco non è ancora caricato: attendere ciclomastro.pronto');
  }
  return banco;
}

function testo(valore, nome) {
  if (typeof valore !== 'string') throw new TypeError(`${nome} deve essere una stringa`);
  return valore;
}

export function bancoJson(testoBanco) {
  return JSON.parse(moduloBanco().banco(testo(testoBanco, 'Il testo del banco')));
}

export function tipiCiclici(n, soloAlterno = false) {
  if (!Number.isInteger(n) || n < GradoMinimoTipi || n > GradoMassimoTipi) {
    throw new RangeError(`n deve essere un intero da ${GradoMinimoTipi} a ${GradoMassimoTipi}`);
  }
  return JSON.parse(moduloBanco().tipiCiclici(n, Boolean(soloAlterno)));
}

// passaggi: the steps' lines, as one text or as a list of lines.
export function verifica(compito, risposta, passaggi = '', sinistraDestra = false) {
  const righe = Array.isArray(passaggi)
    ? passaggi.map((riga) => testo(riga, 'Ogni riga dei passaggi')).join('\n')
    : testo(passaggi ?? '', 'I passaggi');
  return JSON.parse(
    moduloBanco().verifica(
      testo(compito, 'Il compito'),
      testo(risposta, 'La risposta'),
      righe,
      Boolean(sinistraDestra),
    ),
  );
}

export const pronto = CiclomastroModule().then((loaded) => {
  core = loaded;
  return window.ciclomastro;
});

// Scripts waiting for `pronto` get both modules; the page's first result
// waits for the first alone.
let prontoTutto = null;

window.ciclomastro = Object.freeze({
  get pronto() {
    prontoTutto ??= Promise.all([pronto, caricaBanco()]).then(() => window.ciclomastro);
    return prontoTutto;
  },
  analizza,
  banco: bancoJson,
  tipiCiclici,
  verifica,
});

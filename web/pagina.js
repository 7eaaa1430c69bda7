// The page: the main window's fields and the details window's, filled on
// every keystroke from the module (web/page_module.cpp), the drawing, the
// link in the URL fragment, the guide and the service worker.

import { EsponenteMassimo, EsponenteMinimo, esponenteValido, modulo, pronto } from './ciclomastro.js';
import { apriBancoDaCollegamento, bancoAperto, chiudiBanco, collegamentoBanco, preparaBanco } from './banco.js';
import { aggiornaDisegno, scaricaPng, scaricaSvg } from './disegno.js';
import { preparaGuida } from './guida.js';

const elemento = (id) => document.getElementById(id);
const ingresso = elemento('EditPermutazione');
const campoEsponente = elemento('esponente');
const avvisoEsponente = elemento('avviso-esponente');
const svg = elemento('diagramma');
const cornice = elemento('cornice-diagramma');
const annuncioStato = elemento('annuncio-stato');

const MessaggioEsponente = `L'esponente deve essere un numero intero da ${EsponenteMinimo} a ${EsponenteMassimo}`;

let caricato = false;
let esponente = 2;
// What each field shows, so that a field is written only when its text
// changes.
const mostrati = new Map();

function scrivi(id, testo) {
  if (mostrati.get(id) === testo) return;
  mostrati.set(id, testo);
  elemento(id).value = testo;
}

function annuncia(testo) {
  const annuncio = elemento('annuncio');
  annuncio.textContent = '';
  // A fresh text each time, so that the same message is read again.
  requestAnimationFrame(() => {
    annuncio.textContent = testo;
  });
}

// The drawing's colours come from the theme, as CSS custom properties.
let tema = null;

function coloreIntero(hex) {
  return Number.parseInt(hex.trim().slice(1), 16);
}

function leggiTema() {
  const stile = getComputedStyle(document.documentElement);
  const valore = (nome) => stile.getPropertyValue(nome).trim();
  tema = { sfondo: valore('--sfondo-disegno'), testo: valore('--testo'), nota: valore('--nota') };
}

function disegna() {
  const width = Math.floor(cornice.clientWidth);
  const height = Math.floor(cornice.clientHeight);
  if (!caricato || width <= 0 || height <= 0) return;
  if (tema === null) leggiTema();
  svg.setAttribute('width', width);
  svg.setAttribute('height', height);
  svg.setAttribute('viewBox', `0 0 ${width} ${height}`);
  const disegno = JSON.parse(modulo().disegno(width, height, coloreIntero(tema.sfondo), coloreIntero(tema.testo)));
  aggiornaDisegno(svg, disegno, width, height, tema.sfondo, tema.nota);
}

// The link that reopens the page as it is: the text, and the exponent when
// it is not the first one, in the fragment.
function frammento() {
  let testo = `testo=${encodeURIComponent(ingresso.value)}`;
  if (esponente !== 2) testo += `&esponente=${esponente}`;
  return `#${testo}`;
}

let frammentoScritto = location.hash;
let attesaFrammento = 0;

function scriviFrammento() {
  clearTimeout(attesaFrammento);
  attesaFrammento = 0;
  const nuovo = frammento();
  if (nuovo !== frammentoScritto) {
    frammentoScritto = nuovo;
    history.replaceState(null, '', nuovo);
  }
}

// The browser limits how often a page may rewrite its address: a burst of
// keystrokes writes it once, shortly after the last.
function aggiornaFrammento() {
  clearTimeout(attesaFrammento);
  attesaFrammento = setTimeout(scriviFrammento, 150);
}

// The text and exponent of a fragment; null when it says nothing, or
// cannot be read.
function leggiFrammento(hash) {
  // A bench's link is the bench's own (web/banco.js).
  if (hash.length <= 1 || collegamentoBanco(hash)) return null;
  const valori = {};
  for (const parte of hash.slice(1).split('&')) {
    const uguale = parte.indexOf('=');
    if (uguale < 0) continue;
    try {
      valori[parte.slice(0, uguale)] = decodeURIComponent(parte.slice(uguale + 1));
    } catch {
      return { errore: 'Il collegamento non è valido: contiene caratteri codificati male' };
    }
  }
  if (valori.testo === undefined) return null;
  let k = 2;
  if (valori.esponente !== undefined) {
    k = Number(valori.esponente);
    if (valori.esponente.trim() === '' || !esponenteValido(k)) {
      return { errore: `Il collegamento non è valido: ${MessaggioEsponente.charAt(0).toLowerCase()}${MessaggioEsponente.slice(1)}` };
    }
  }
  return { testo: valori.testo, esponente: k };
}

function analizzaIngresso() {
  if (!caricato) return;
  const risultato = JSON.parse(modulo().mostra(ingresso.value, esponente));
  if (mostrati.get('EditStato') !== risultato.stato) annuncioStato.textContent = risultato.stato;
  scrivi('EditStato', risultato.stato);
  if (risultato.campi) {
    for (const [id, testo] of Object.entries(risultato.campi)) scrivi(id, testo);
    scrivi('MemoPassaggi', risultato.passaggi.join('\n'));
    const avviso = elemento('avviso-principale');
    if (avviso.textContent !== risultato.avviso) avviso.textContent = risultato.avviso;
    disegna();
  }
}

function impostaEsponente(k) {
  esponente = k;
  campoEsponente.value = String(k);
  avvisoEsponente.textContent = '';
  campoEsponente.removeAttribute('aria-invalid');
}

function cambiaEsponente() {
  const k = campoEsponente.value.trim() === '' ? Number.NaN : Number(campoEsponente.value);
  if (!esponenteValido(k)) {
    avvisoEsponente.textContent = MessaggioEsponente;
    campoEsponente.setAttribute('aria-invalid', 'true');
    return;
  }
  avvisoEsponente.textContent = '';
  campoEsponente.removeAttribute('aria-invalid');
  esponente = k;
  if (caricato) scrivi('potenza', modulo().potenza(k));
  aggiornaFrammento();
}

// Shows what a fragment asks for, as if it had been typed.
function apriFrammento(hash) {
  const richiesta = leggiFrammento(hash);
  if (richiesta === null) return;
  if (richiesta.errore) {
    annuncia(richiesta.errore);
    return;
  }
  ingresso.value = richiesta.testo;
  impostaEsponente(richiesta.esponente);
  frammentoScritto = hash;
  analizzaIngresso();
}

async function copiaCollegamento() {
  scriviFrammento();
  const indirizzo = location.href;
  try {
    await navigator.clipboard.writeText(indirizzo);
    annuncia('Collegamento copiato negli appunti');
    return;
  } catch {
    // Without the clipboard API (a page served over plain HTTP from
    // another machine), the old way.
  }
  const appoggio = document.createElement('textarea');
  appoggio.value = indirizzo;
  appoggio.setAttribute('readonly', '');
  appoggio.className = 'solo-lettore';
  document.body.append(appoggio);
  appoggio.select();
  const copiato = document.execCommand('copy');
  appoggio.remove();
  ingresso.focus();
  annuncia(copiato ? 'Collegamento copiato negli appunti' : "Impossibile copiare: il collegamento è nella barra degli indirizzi");
}

ingresso.addEventListener('input', () => {
  analizzaIngresso();
  aggiornaFrammento();
});
campoEsponente.addEventListener('input', cambiaEsponente);
window.addEventListener('hashchange', () => {
  if (collegamentoBanco(location.hash)) {
    apriBancoDaCollegamento(location.hash);
  } else if (location.hash !== frammentoScritto) {
    apriFrammento(location.hash);
    if (bancoAperto()) chiudiBanco();
  }
});
elemento('copia-collegamento').addEventListener('click', copiaCollegamento);
elemento('scarica-svg').addEventListener('click', () => scaricaSvg(svg));
elemento('scarica-png').addEventListener('click', () => scaricaPng(svg, annuncia));
preparaGuida();
preparaBanco({
  annuncia,
  principale: (testo) => {
    ingresso.value = testo;
    analizzaIngresso();
    aggiornaFrammento();
  },
  chiuso: () => {
    // The address held the bench's link: the main view's comes back.
    frammentoScritto = location.hash;
    scriviFrammento();
  },
});
if (collegamentoBanco(location.hash)) apriBancoDaCollegamento(location.hash);

// On a phone the details and the drawing start folded: the results then
// stand right below the input.
if (matchMedia('(max-width: 30rem)').matches)
  for (const piega of ['piega-dettagli', 'piega-disegno']) elemento(piega).open = false;

let attesaDisegno = 0;
new ResizeObserver(() => {
  cancelAnimationFrame(attesaDisegno);
  attesaDisegno = requestAnimationFrame(disegna);
}).observe(cornice);
matchMedia('(prefers-color-scheme: dark)').addEventListener('change', () => {
  leggiTema();
  disegna();
});

const richiesta = leggiFrammento(location.hash);
if (richiesta?.errore) annuncia(richiesta.errore);
else if (richiesta) {
  ingresso.value = richiesta.testo;
  impostaEsponente(richiesta.esponente);
}

pronto.then(
  () => {
    caricato = true;
    // Whatever was typed while the module loaded is analysed now.
    analizzaIngresso();
    disegna();
    performance.mark('ciclomastro-primo-risultato');
    document.documentElement.dataset.pronto = 'si';
  },
  () => {
    scrivi('EditStato', 'Impossibile caricare il modulo di analisi: il browser non esegue WebAssembly');
  },
);

if ('serviceWorker' in navigator) {
  window.addEventListener('load', () => {
    navigator.serviceWorker.register('sw.js').catch(() => {
      // Without it the page still works, only not offline.
    });
  });
}

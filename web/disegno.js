// The drawing of the cycles as inline SVG, from what the module lays out
// (the desktop's layout, arrows and colours): this file only writes the
// elements and fits each label into its node, cut short with "…" as on the
// desktop; the node's tooltip gives the element whole.

const SvgNamespace = 'http://www.w3.org/2000/svg';
export const FontLabels = 'system-ui, "Liberation Sans", "DejaVu Sans", Arial, sans-serif';

// Labels measured once per text and size: most keystrokes redraw the same
// elements.
const misure = new Map();
let contesto = null;

function larghezza(testo, carattere) {
  const chiave = `${carattere}\u0000${testo}`;
  let misura = misure.get(chiave);
  if (misura === undefined) {
    contesto = contesto ?? document.createElement('canvas').getContext('2d');
    contesto.font = `${carattere}px ${FontLabels}`;
    misura = contesto.measureText(testo).width;
    if (misure.size > 5000) misure.clear();
    misure.set(chiave, misura);
  }
  return misura;
}

// The longest start of testo, whole characters, that fits in spazio with
// "…" after it; testo itself when it fits.
export function etichettaCorta(testo, spazio, carattere) {
  if (larghezza(testo, carattere) <= spazio) return testo;
  const caratteri = Array.from(testo);
  let basso = 0;
  let alto = caratteri.length;
  while (basso < alto) {
    const mezzo = Math.ceil((basso + alto) / 2);
    if (larghezza(caratteri.slice(0, mezzo).join('') + '…', carattere) <= spazio) basso = mezzo;
    else alto = mezzo - 1;
  }
  return caratteri.slice(0, basso).join('') + '…';
}

function nuovo(nome, genitore) {
  const elemento = document.createElementNS(SvgNamespace, nome);
  genitore.append(elemento);
  return elemento;
}

function imposta(elemento, attributi) {
  for (const [nome, valore] of Object.entries(attributi)) elemento.setAttribute(nome, valore);
}

// Keeps exactly count children in genitore, made by crea when missing.
function figli(genitore, count, crea) {
  while (genitore.childElementCount > count) genitore.lastElementChild.remove();
  while (genitore.childElementCount < count) crea(genitore);
  return genitore.children;
}

function nuovoNodo(genitore) {
  const gruppo = nuovo('g', genitore);
  nuovo('title', gruppo);
  nuovo('circle', gruppo);
  nuovo('text', gruppo);
}

// Draws d (see web/diagram_json.h), of width by height, on sfondo into svg,
// with nota's colour for the note shown when there is nothing to draw. The
// elements are kept from one drawing to the next and only their attributes
// and texts change: a keystroke costs no parsing and few new elements.
export function aggiornaDisegno(svg, d, width, height, sfondo, nota) {
  if (svg.childElementCount !== 4) {
    svg.replaceChildren();
    nuovo('rect', svg);
    imposta(nuovo('text', svg), { 'font-family': FontLabels, 'font-size': 16, 'text-anchor': 'middle',
      'dominant-baseline': 'central' });
    nuovo('g', svg);
    imposta(nuovo('g', svg), { 'font-family': FontLabels, 'text-anchor': 'middle', 'dominant-baseline': 'central' });
  }
  const [sfondoRect, notaText, frecce, nodi] = svg.children;
  // What a downloaded picture keeps: the cycles and a margin.
  svg.dataset.riquadro = (d.cicli.length === 0 ? [0, 0, width, height] : d.riquadro).join(' ');
  imposta(sfondoRect, { width, height, fill: sfondo });
  notaText.textContent = d.cicli.length === 0 ? 'Nessun elemento' : '';
  imposta(notaText, { x: width / 2, y: height / 2, fill: nota });
  const percorsi = figli(frecce, d.cicli.length, (genitore) => nuovo('path', genitore));
  const conteggio = d.cicli.reduce((somma, ciclo) => somma + ciclo.elementi.length, 0);
  const gruppi = figli(nodi, conteggio, nuovoNodo);
  nodi.setAttribute('font-size', d.carattere);
  let n = 0;
  d.cicli.forEach((ciclo, k) => {
    imposta(percorsi[k], { d: ciclo.frecce, fill: ciclo.anello });
    ciclo.elementi.forEach((elemento, i) => {
      const [title, circle, text] = gruppi[n++].children;
      const x = ciclo.nodi[2 * i];
      const y = ciclo.nodi[2 * i + 1];
      title.textContent = elemento;
      imposta(circle, { cx: x, cy: y, r: d.raggio, fill: ciclo.riempimento, stroke: ciclo.anello,
        'stroke-width': d.bordo });
      imposta(text, { x, y, fill: ciclo.etichetta });
      text.textContent = etichettaCorta(elemento, d.larghezza, d.carattere);
    });
  });
}

// The part of the drawing a picture keeps, as [x, y, width, height].
function riquadro(svg) {
  const parte = svg.dataset.riquadro?.split(' ').map(Number);
  return parte?.length === 4 ? parte : [0, 0, Number(svg.getAttribute('width')), Number(svg.getAttribute('height'))];
}

// The drawing, cut to its cycles and a margin, as a standalone SVG
// document.
export function documentoSvg(svg) {
  const [x, y, width, height] = riquadro(svg);
  return (
    '<?xml version="1.0" encoding="UTF-8"?>\n' +
    `<svg xmlns="${SvgNamespace}" width="${width}" height="${height}" viewBox="${x} ${y} ${width} ${height}">` +
    `${svg.innerHTML}</svg>\n`
  );
}

function scarica(blob, nome) {
  const indirizzo = URL.createObjectURL(blob);
  const link = document.createElement('a');
  link.href = indirizzo;
  link.download = nome;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(indirizzo), 1000);
}

export function scaricaSvg(svg) {
  scarica(new Blob([documentoSvg(svg)], { type: 'image/svg+xml' }), 'cicli.svg');
}

// The drawing as PNG at the screen's pixel ratio, cut as documentoSvg cuts
// it, as the desktop saves it.
export function scaricaPng(svg, annuncia) {
  const [, , width, height] = riquadro(svg);
  const ratio = window.devicePixelRatio || 1;
  const immagine = new Image();
  const sorgente = URL.createObjectURL(new Blob([documentoSvg(svg)], { type: 'image/svg+xml' }));
  immagine.onload = () => {
    const tela = document.createElement('canvas');
    tela.width = Math.round(width * ratio);
    tela.height = Math.round(height * ratio);
    const disegno = tela.getContext('2d');
    disegno.scale(ratio, ratio);
    disegno.drawImage(immagine, 0, 0, width, height);
    URL.revokeObjectURL(sorgente);
    tela.toBlob((blob) => {
      if (blob) scarica(blob, 'cicli.png');
      else annuncia("Impossibile creare l'immagine PNG");
    }, 'image/png');
  };
  immagine.onerror = () => {
    URL.revokeObjectURL(sorgente);
    annuncia("Impossibile creare l'immagine PNG");
  };
  immagine.src = sorgente;
}

import { element } from './dom.js';

const WIDTH = 360;
const ROW_LEFT = 36;
const RIGHT = WIDTH - 20;

const font = (size, bold) =>
  `${bold ? 'bold ' : ''}${size}px ${getComputedStyle(document.documentElement).fontFamily}`;

// A row's title and its counts as lines of the picture: beside each other
// where they fit, else the counts under the title, and the wrong items a key
// check named broken after a 、 where they are wider than the picture.
function rowLines(g, row) {
  const room = RIGHT - ROW_LEFT;
  if (g.measureText(row.title).width + 16 + g.measureText(row.counts).width <= room) {
    return [[row.title, row.counts]];
  }
  const lines = [[row.title, '']];
  let counts = '';
  for (const piece of row.counts.split(/(?<=、)/)) {
    if (counts && g.measureText(counts + piece).width > room) {
      lines.push(['', counts]);
      counts = '';
    }
    counts += piece;
  }
  lines.push(['', counts]);
  return lines;
}

// The report drawn at the screen's pixel ratio, to save or share.
export function drawReport(report, totalName) {
  const ratio = Math.max(1, Math.min(window.devicePixelRatio || 1, 4));
  const width = WIDTH;
  const line = 26;
  const figures = [report.combined, report.range].filter(Boolean);
  const measure = element('canvas').getContext('2d');
  measure.font = font(14, false);
  const rows = report.sections.map((section) => section.rows.map((row) => rowLines(measure, row)));
  const lines = 3 + figures.length +
    rows.reduce((sum, section) => sum + 1 + section.reduce((count, row) => count + row.length, 0), 0);
  const height = lines * line + 70;
  const canvas = element('canvas', { width: width * ratio, height: height * ratio });
  const g = canvas.getContext('2d');
  g.scale(ratio, ratio);
  g.fillStyle = '#ffffff';
  g.fillRect(0, 0, width, height);
  let y = 36;
  g.fillStyle = '#0b4f9c';
  g.font = font(19, true);
  g.fillText(report.heading, 20, y);
  y += line + 6;
  report.sections.forEach((section, index) => {
    g.fillStyle = '#1b1f24';
    g.font = font(16, true);
    g.fillText(section.name, 20, y);
    g.textAlign = 'right';
    g.fillText(section.score, width - 20, y);
    g.textAlign = 'left';
    y += line;
    g.font = font(14, false);
    g.fillStyle = '#3d4651';
    for (const [title, counts] of rows[index].flat()) {
      g.fillText(title, ROW_LEFT, y);
      g.textAlign = 'right';
      g.fillText(counts, RIGHT, y);
      g.textAlign = 'left';
      y += line;
    }
  });
  g.strokeStyle = '#c7d0da';
  g.beginPath();
  g.moveTo(20, y - 14);
  g.lineTo(width - 20, y - 14);
  g.stroke();
  y += 6;
  g.fillStyle = '#1b1f24';
  for (const figure of figures) {
    g.font = font(15, false);
    g.fillText(figure.caption, 20, y);
    y += line;
  }
  g.font = font(24, true);
  g.fillStyle = '#a00000';
  g.fillText(`${totalName} ${report.total}`, 20, y + 6);
  if (report.verdict) {
    g.font = font(15, true);
    g.fillStyle = { reached: '#0b5d1e', uncertain: '#7a4a00' }[report.standing] ?? '#a00000';
    g.textAlign = 'right';
    g.fillText(report.verdict, width - 20, y + 4);
  }
  return canvas;
}

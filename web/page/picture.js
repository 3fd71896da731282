import { element } from './dom.js';

// The report drawn at the screen's pixel ratio, to save or share.
export function drawReport(report, totalName) {
  const ratio = Math.max(1, Math.min(window.devicePixelRatio || 1, 4));
  const width = 360;
  const line = 26;
  const figures = [report.combined, report.range].filter(Boolean);
  const lines = 3 + report.sections.reduce((sum, s) => sum + 1 + s.rows.length, 0) + figures.length;
  const height = lines * line + 70;
  const canvas = element('canvas', { width: width * ratio, height: height * ratio });
  const g = canvas.getContext('2d');
  g.scale(ratio, ratio);
  g.fillStyle = '#ffffff';
  g.fillRect(0, 0, width, height);
  const font = (size, bold) =>
    `${bold ? 'bold ' : ''}${size}px ${getComputedStyle(document.documentElement).fontFamily}`;
  let y = 36;
  g.fillStyle = '#0b4f9c';
  g.font = font(19, true);
  g.fillText(report.heading, 20, y);
  y += line + 6;
  for (const section of report.sections) {
    g.fillStyle = '#1b1f24';
    g.font = font(16, true);
    g.fillText(section.name, 20, y);
    g.textAlign = 'right';
    g.fillText(section.score, width - 20, y);
    g.textAlign = 'left';
    y += line;
    g.font = font(14, false);
    g.fillStyle = '#3d4651';
    for (const row of section.rows) {
      g.fillText(row.title, 36, y);
      g.textAlign = 'right';
      g.fillText(row.counts, width - 20, y);
      g.textAlign = 'left';
      y += line;
    }
  }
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

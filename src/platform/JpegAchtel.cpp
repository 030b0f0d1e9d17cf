/*
 * Builds a small picture from the DC coefficients of a progressive JPEG, one pixel for each 8×8
 * block. Dekoder walks the marker segments in file order: the frame header sizes the coefficient
 * arrays, table segments fill the Huffman tables and DC steps, and a first DC scan is decoded
 * through Bitleser into its components. The frame and the Huffman tables must therefore come
 * before the scan that uses them, while the DC steps are applied only when the pixels are made.
 * Reading stops once each component has its coefficients, and a failure on the way gives a null
 * picture.
 */
#include "JpegAchtel.h"

#include <QtEndian>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace platform {

namespace {

// Markers (ITU T.81, table B.1).
constexpr uchar SOF0 = 0xC0, SOF1 = 0xC1, SOF2 = 0xC2, DHT = 0xC4, SOI = 0xD8, EOI = 0xD9, SOS = 0xDA, DQT = 0xDB,
                DRI = 0xDD, APP14 = 0xEE, RST0 = 0xD0, RST7 = 0xD7;

// Far beyond the DC coefficient of any 8-bit picture (at most 2,048 times
// its step).
constexpr qint64 GroessterDc = 1 << 16;

// A Huffman table as the decoding procedure of T.81 F.2.2.3 reads it.
struct Huffman {
    // These three are indexed by code length, 1 to 16, and entry 0 stays unused. A length without
    // codes has -1 in groesster, which no code can be less than or equal to.
    std::array<int, 17> kleinster{};
    std::array<int, 17> groesster{};
    std::array<int, 17> ab{};
    // The symbols in the order of their codes; ab holds the index of the first one of each length.
    std::array<uchar, 256> werte{};
    // Set once a table has been read; scan() refuses a table without it.
    bool da = false;
};

// h and v are the sampling factors, that is, how many blocks across and down each MCU holds of
// this component. tabelle picks the DC step, and dcHuffman is set by each scan that names the
// component.
struct Komponente {
    int id = 0;
    int h = 1;
    int v = 1;
    int tabelle = 0;
    int dcHuffman = 0;
    // The DC coefficients (shifted by the scan's Al), row by row, over the
    // blocks of whole MCUs.
    std::vector<int> dc;
    // Blocks in a row of dc, padding up to whole MCUs included. It is the stride for every index
    // into dc, not a width in pixels.
    int breite = 0;
    bool fertig = false;
};

struct Kopf {
    int breite = 0;
    int hoehe = 0;
    int hMax = 1;
    int vMax = 1;
    int mcuSpalten = 0;
    int mcuZeilen = 0;
    std::vector<Komponente> komponenten;
};

// The bits of a scan's entropy-coded data, stuffed zero bytes removed. A
// scan asks for no bit beyond its data; one that does is damaged (or read
// wrongly), and says so.
class Bitleser {
public:
    Bitleser(const uchar *daten, qsizetype ende, qsizetype pos)
        : d_(daten)
        , ende_(ende)
        , pos_(pos)
    {
    }

    int bit()
    {
        // Bits come out highest first. nachfuellen() sets the count to 8 even past the end, so the
        // decrement below cannot go under zero.
        if (anzahl_ == 0)
            nachfuellen();
        --anzahl_;
        return (puffer_ >> anzahl_) & 1;
    }

    int bits(int n)
    {
        int wert = 0;
        for (int i = 0; i < n; ++i)
            wert = (wert << 1) | bit();
        return wert;
    }

    // At a restart marker: the rest of the byte goes, and the marker, which
    // must be there.
    bool neustart()
    {
        // The unread bits are padding that fills the last byte before the marker.
        anzahl_ = 0;
        if (pos_ + 1 < ende_ && d_[pos_] == 0xFF && d_[pos_ + 1] >= RST0 && d_[pos_ + 1] <= RST7) {
            pos_ += 2;
            return true;
        }
        return false;
    }

    // The scan's data ended where its last block did, right before a marker.
    bool sauberBeendet() const { return !ueberlaufen_ && pos_ + 1 < ende_ && d_[pos_] == 0xFF && d_[pos_ + 1] != 0x00; }

    bool ueberlaufen() const { return ueberlaufen_; }
    qsizetype pos() const { return pos_; }

private:
    void nachfuellen()
    {
        // Past the end or at a marker the buffer counts as eight zero bits, so a caller's loop
        // still finishes; ueberlaufen_ keeps the fact for the checks made later.
        anzahl_ = 8;
        puffer_ = 0;
        if (pos_ >= ende_) {
            ueberlaufen_ = true;
            return;
        }
        const uchar byte = d_[pos_];
        if (byte != 0xFF) {
            puffer_ = byte;
            ++pos_;
            return;
        }
        // In coded data a real 0xFF is followed by a stuffed 0x00; both bytes are consumed and
        // eight one bits delivered.
        if (pos_ + 1 < ende_ && d_[pos_ + 1] == 0x00) {
            puffer_ = 0xFF;
            pos_ += 2;
            return;
        }
        // A marker: it stays where it is, and only zero bits come.
        ueberlaufen_ = true;
    }

    const uchar *d_;
    qsizetype ende_;
    qsizetype pos_;
    int puffer_ = 0;
    int anzahl_ = 0;
    bool ueberlaufen_ = false;
};

// Lengthens the code bit by bit until it falls within the range of its length. With two codes of
// length 2 (00, 01) and one of length 3 (100), the bits 100 give 1 > -1, then 2 > 1, then 4 <= 4,
// and the index is 2 + 4 - 4 = 2, the third symbol.
std::optional<int> dekodieren(Bitleser &bits, const Huffman &tabelle)
{
    int code = bits.bit();
    for (int laenge = 1; laenge <= 16; ++laenge) {
        if (code <= tabelle.groesster[laenge]) {
            const int index = tabelle.ab[laenge] + code - tabelle.kleinster[laenge];
            if (index < 0 || index >= int(tabelle.werte.size()))
                return std::nullopt;
            return tabelle.werte[size_t(index)];
        }
        code = (code << 1) | bits.bit();
    }
    return std::nullopt;
}

// T.81 F.2.2.1: a difference of `kategorie` bits.
int erweitern(int wert, int kategorie) { return wert < (1 << (kategorie - 1)) ? wert - (1 << kategorie) + 1 : wert; }

// Good for one call of lesen(). The file's bytes are borrowed and must outlive the object.
class Dekoder {
public:
    Dekoder(const uchar *daten, qsizetype groesse, QSize erwartet)
        : d_(daten)
        , n_(groesse)
        , erwartet_(erwartet)
    {
    }

    QImage lesen()
    {
        if (n_ < 4 || d_[0] != 0xFF || d_[1] != SOI)
            return {};
        pos_ = 2;
        // The remaining scans are left unread. A file that ends before all components have their
        // DC coefficients gives no picture.
        while (!alleDc()) {
            const std::optional<uchar> marker = naechsterMarker();
            if (!marker || *marker == EOI)
                return {};
            if (!abschnitt(*marker))
                return {};
        }
        return bild();
    }

private:
    bool alleDc() const
    {
        // all_of is true for an empty list, so without the first test the loop in lesen() would
        // end before any frame was read.
        return !kopf_.komponenten.empty() && std::all_of(kopf_.komponenten.begin(), kopf_.komponenten.end(),
                                                         [](const Komponente &k) { return k.fertig; });
    }

    std::optional<uchar> naechsterMarker()
    {
        // Steps over anything that is no marker: fill bytes of 0xFF, stuffed 0xFF 0x00 pairs and
        // the coded data of scans passed over. pos_ ends up behind the marker's two bytes.
        while (pos_ + 1 < n_) {
            if (d_[pos_] == 0xFF && d_[pos_ + 1] != 0xFF && d_[pos_ + 1] != 0x00) {
                const uchar marker = d_[pos_ + 1];
                pos_ += 2;
                return marker;
            }
            ++pos_;
        }
        return std::nullopt;
    }

    // One marker's segment; false where reading stops.
    bool abschnitt(uchar marker)
    {
        // Restart markers have no length field. They turn up here when the data of a passed-over
        // scan is searched for the next marker.
        if (marker >= RST0 && marker <= RST7)
            return true;
        if (pos_ + 2 > n_)
            return false;
        // The length counts its own two bytes, so anything below 2 is damaged.
        const int laenge = qFromBigEndian<quint16>(d_ + pos_);
        if (laenge < 2 || pos_ + laenge > n_)
            return false;
        const uchar *inhalt = d_ + pos_ + 2;
        const int inhaltLaenge = laenge - 2;
        // Moved on before the segment is handled, because a scan's coded data starts right behind
        // its header and the scan readers start at pos_.
        pos_ += laenge;
        switch (marker) {
        case SOF2:
            return rahmen(inhalt, inhaltLaenge);
        case SOF0:
        case SOF1:
            return false; // baseline: the usual reader does it in one pass
        case DHT:
            return huffmanTabellen(inhalt, inhaltLaenge);
        case DQT:
            return quantisierung(inhalt, inhaltLaenge);
        case DRI:
            if (inhaltLaenge < 2)
                return false;
            neustartAbstand_ = qFromBigEndian<quint16>(inhalt);
            return true;
        case APP14:
            return false; // Adobe's colour transforms (RGB, CMYK)
        case SOS:
            return scan(inhalt, inhaltLaenge);
        default:
            // Any other frame kind (lossless, hierarchical, arithmetic).
            if (marker >= 0xC3 && marker <= 0xCF && marker != DHT && marker != 0xC8 && marker != 0xCC)
                return false;
            return true;
        }
    }

    bool rahmen(const uchar *s, int laenge)
    {
        // A second frame is refused. This also keeps the component list from growing once scans
        // have filled it.
        if (!kopf_.komponenten.empty() || laenge < 6 || s[0] != 8)
            return false;
        kopf_.hoehe = qFromBigEndian<quint16>(s + 1);
        kopf_.breite = qFromBigEndian<quint16>(s + 3);
        const int anzahl = s[5];
        // The size is compared before any coefficient array is allocated from it.
        if (QSize(kopf_.breite, kopf_.hoehe) != erwartet_ || (anzahl != 1 && anzahl != 3) || laenge < 6 + 3 * anzahl)
            return false;
        for (int i = 0; i < anzahl; ++i) {
            Komponente k;
            k.id = s[6 + 3 * i];
            k.h = s[7 + 3 * i] >> 4;
            k.v = s[7 + 3 * i] & 15;
            k.tabelle = s[8 + 3 * i];
            if (k.h < 1 || k.h > 4 || k.v < 1 || k.v > 4 || k.tabelle > 3)
                return false;
            kopf_.komponenten.push_back(k);
        }
        // Components named R, G, B hold no YCbCr.
        if (anzahl == 3 && kopf_.komponenten[0].id == 'R' && kopf_.komponenten[1].id == 'G')
            return false;
        for (const Komponente &k : kopf_.komponenten) {
            kopf_.hMax = std::max(kopf_.hMax, k.h);
            kopf_.vMax = std::max(kopf_.vMax, k.v);
        }
        // Each factor must divide the largest one, so that a coefficient covers a whole number of
        // output pixels. Factors 2 and 3 together are refused.
        for (const Komponente &k : kopf_.komponenten) {
            if (kopf_.hMax % k.h != 0 || kopf_.vMax % k.v != 0)
                return false;
        }
        // Rounded up to whole MCUs: a width of 100 with hMax 2 gives (100 + 15) / 16 = 7 columns,
        // and a component with h = 2 then has 14 blocks in a row.
        kopf_.mcuSpalten = (kopf_.breite + 8 * kopf_.hMax - 1) / (8 * kopf_.hMax);
        kopf_.mcuZeilen = (kopf_.hoehe + 8 * kopf_.vMax - 1) / (8 * kopf_.vMax);
        for (Komponente &k : kopf_.komponenten) {
            k.breite = kopf_.mcuSpalten * k.h;
            k.dc.assign(size_t(k.breite) * size_t(kopf_.mcuZeilen * k.v), 0);
        }
        return true;
    }

    bool huffmanTabellen(const uchar *s, int laenge)
    {
        int i = 0;
        // One segment may hold several tables, each with a byte for class and number, 16 counts
        // and then the symbols.
        while (i < laenge) {
            if (i + 17 > laenge)
                return false;
            const int klasse = s[i] >> 4;
            const int nummer = s[i] & 15;
            if (klasse > 1 || nummer > 3)
                return false;
            int summe = 0;
            for (int l = 1; l <= 16; ++l)
                summe += s[i + l];
            // At most 256 symbols fit into werte, and all of them must lie within the segment.
            if (summe > 256 || i + 17 + summe > laenge)
                return false;
            // Class 1 tables serve the AC coefficients, which are not decoded here; they are only
            // measured and skipped.
            if (klasse == 0) {
                Huffman &t = dcTabellen_[size_t(nummer)];
                // A table sent again replaces the earlier one completely, for the scans that
                // follow.
                t = Huffman{};
                int code = 0;
                int k = 0;
                // Codes of one length are consecutive numbers, and the next length continues from
                // the following number doubled. Two codes of length 2 are 0 and 1, so length 3
                // starts at 2 << 1 = 4.
                for (int l = 1; l <= 16; ++l) {
                    const int zahl = s[i + l];
                    t.ab[size_t(l)] = k;
                    t.kleinster[size_t(l)] = code;
                    code += zahl;
                    k += zahl;
                    t.groesster[size_t(l)] = zahl ? code - 1 : -1;
                    code <<= 1;
                }
                std::copy(s + i + 17, s + i + 17 + summe, t.werte.begin());
                t.da = true;
            }
            i += 17 + summe;
        }
        return true;
    }

    bool quantisierung(const uchar *s, int laenge)
    {
        int i = 0;
        while (i < laenge) {
            const int genauigkeit = s[i] >> 4;
            const int nummer = s[i] & 15;
            // 64 entries of one byte each, or of two bytes with precision 1.
            const int tabellenLaenge = genauigkeit ? 128 : 64;
            if (genauigkeit > 1 || nummer > 3 || i + 1 + tabellenLaenge > laenge)
                return false;
            // Only the DC step is needed, the first of the table.
            dcSchritt_[size_t(nummer)] = genauigkeit ? qFromBigEndian<quint16>(s + i + 1) : s[i + 1];
            i += 1 + tabellenLaenge;
        }
        return true;
    }

    bool scan(const uchar *s, int laenge)
    {
        if (kopf_.komponenten.empty() || laenge < 1)
            return false;
        const int anzahl = s[0];
        if (anzahl < 1 || anzahl > 4 || laenge < 1 + 2 * anzahl + 3)
            return false;
        // These pointers go into kopf_.komponenten, which does not change its size after the frame
        // was read.
        std::vector<Komponente *> imScan;
        for (int i = 0; i < anzahl; ++i) {
            const int id = s[1 + 2 * i];
            const auto k = std::find_if(kopf_.komponenten.begin(), kopf_.komponenten.end(),
                                        [id](const Komponente &x) { return x.id == id; });
            if (k == kopf_.komponenten.end())
                return false;
            k->dcHuffman = s[2 + 2 * i] >> 4;
            if (k->dcHuffman > 3)
                return false;
            imScan.push_back(&*k);
        }
        // Behind the component list stand the first and last coefficient of the band and the two
        // bit positions. ah is not 0 in a refinement scan, and al is the number of low bits this
        // scan leaves out.
        const uchar *rest = s + 1 + 2 * anzahl;
        const int anfang = rest[0];
        const int ende = rest[1];
        const int ah = rest[2] >> 4;
        const int al = rest[2] & 15;
        // A first DC scan: its blocks are read; any other scan is passed over.
        if (anfang != 0 || ah != 0)
            return true;
        // In a progressive file a scan that starts at the DC coefficient holds nothing else.
        if (ende != 0)
            return false;
        // A table never sent is all zeros, and dekodieren() would take a 0 bit as a valid code in
        // it.
        for (const Komponente *k : imScan) {
            if (!dcTabellen_[size_t(k->dcHuffman)].da)
                return false;
        }
        if (al > 13)
            return false;
        // The two layouts differ: a scan of several components carries whole MCUs, padding blocks
        // included, while a scan of one leaves out the blocks beyond the picture.
        return anzahl == 1 ? einzelnLesen(*imScan.front(), al) : verschraenktLesen(imScan, al);
    }

    // One block's DC: the difference to the previous block of the component.
    // A sum running away (damaged data) is held where no real coefficient
    // goes, so no arithmetic overflows.
    bool dcLesen(Bitleser &bits, Komponente &k, qint64 &vorher, int spalte, int zeile, int al)
    {
        const std::optional<int> kategorie = dekodieren(bits, dcTabellen_[size_t(k.dcHuffman)]);
        // A difference in 8-bit data needs no more than 11 bits.
        if (!kategorie || *kategorie > 11)
            return false;
        // Category 0 means no change and has no further bits. In category 3 the bits 101 mean +5,
        // and 010 mean 2 - 8 + 1 = -5.
        if (*kategorie > 0)
            vorher =
                std::clamp<qint64>(vorher + erweitern(bits.bits(*kategorie), *kategorie), -GroessterDc, GroessterDc);
        // vorher stays unshifted because the differences are in the scan's own units. With al = 1,
        // a previous 10 and a difference of 5 leave 15 in vorher and store 30. The multiplication
        // stands in for a shift, as the value may be negative.
        k.dc[size_t(zeile) * size_t(k.breite) + size_t(spalte)] =
            int(std::clamp<qint64>(vorher * (qint64(1) << al), -GroessterDc, GroessterDc));
        return true;
    }

    // After every restart interval of MCUs, the predictions start anew; the
    // marker must stand there.
    bool neustartFaellig(int &bisNeustart, Bitleser &bits, std::vector<qint64> &vorher) const
    {
        if (neustartAbstand_ == 0)
            return true;
        // Called before each MCU, so no marker is asked for ahead of the first one or behind the
        // last. With an interval of 3, the count reaches 0 after three MCUs and the fourth needs
        // the marker.
        if (bisNeustart == 0) {
            if (bits.ueberlaufen() || !bits.neustart())
                return false;
            std::fill(vorher.begin(), vorher.end(), 0);
            bisNeustart = neustartAbstand_;
        }
        --bisNeustart;
        return true;
    }

    // The scan's blocks are read: its data ends there, or it was read wrongly.
    bool scanBeendet(const Bitleser &bits)
    {
        if (!bits.sauberBeendet())
            return false;
        // Reading goes on at the marker that ended the scan.
        pos_ = bits.pos();
        return true;
    }

    bool verschraenktLesen(const std::vector<Komponente *> &imScan, int al)
    {
        int bloecke = 0;
        for (const Komponente *k : imScan)
            bloecke += k->h * k->v;
        // The standard allows at most ten blocks in an MCU of an interleaved scan.
        if (bloecke > 10)
            return false;
        Bitleser bits(d_, n_, pos_);
        // One prediction for each component, shared by all its blocks in the order they are read.
        std::vector<qint64> vorher(imScan.size(), 0);
        int bisNeustart = neustartAbstand_;
        for (int mz = 0; mz < kopf_.mcuZeilen; ++mz) {
            for (int ms = 0; ms < kopf_.mcuSpalten; ++ms) {
                if (!neustartFaellig(bisNeustart, bits, vorher))
                    return false;
                for (size_t i = 0; i < imScan.size(); ++i) {
                    Komponente &k = *imScan[i];
                    // A component's blocks within an MCU come row by row. For MCU column 3 with h
                    // = 2, they land in columns 6 and 7.
                    for (int by = 0; by < k.v; ++by) {
                        for (int bx = 0; bx < k.h; ++bx) {
                            if (!dcLesen(bits, k, vorher[i], ms * k.h + bx, mz * k.v + by, al))
                                return false;
                        }
                    }
                }
            }
        }
        // Set before the final check, but a failure there still ends lesen() without a picture.
        for (Komponente *k : imScan)
            k->fertig = true;
        return scanBeendet(bits);
    }

    // A scan of one component: its blocks row by row, only those the picture covers.
    bool einzelnLesen(Komponente &k, int al)
    {
        // The component's own size in samples, rounded up, and from it the blocks. A picture 100
        // wide with h = hMax = 2 has 13 blocks in a row here, though the stride is 14; the last
        // one keeps its 0.
        const int breite = (kopf_.breite * k.h + kopf_.hMax - 1) / kopf_.hMax;
        const int hoehe = (kopf_.hoehe * k.v + kopf_.vMax - 1) / kopf_.vMax;
        const int spalten = (breite + 7) / 8;
        const int zeilen = (hoehe + 7) / 8;
        Bitleser bits(d_, n_, pos_);
        std::vector<qint64> vorher(1, 0);
        int bisNeustart = neustartAbstand_;
        for (int z = 0; z < zeilen; ++z) {
            for (int s = 0; s < spalten; ++s) {
                // In a scan of one component each block counts as an MCU, so the restart check
                // comes before every block.
                if (!neustartFaellig(bisNeustart, bits, vorher) || !dcLesen(bits, k, vorher[0], s, z, al))
                    return false;
            }
        }
        k.fertig = true;
        return scanBeendet(bits);
    }

    // A block's mean sample, as a 1/8 inverse DCT gives it.
    int probe(const Komponente &k, int x, int y) const
    {
        // x and y count output pixels. With hMax 2 and h 1, the pixels 4 and 5 share column 2, so
        // coarser components are repeated, not smoothed.
        const int spalte = x * k.h / kopf_.hMax;
        const int zeile = y * k.v / kopf_.vMax;
        // 64 bits, since a coefficient of up to 65,536 times a 16-bit step does not fit into an
        // int.
        const qint64 dc =
            qint64(k.dc[size_t(zeile) * size_t(k.breite) + size_t(spalte)]) * dcSchritt_[size_t(k.tabelle)];
        // The DC coefficient is eight times the mean, and samples are stored with 128 taken off. A
        // coefficient of 100 with step 8 gives (800 + 4) >> 3 = 100, then 228.
        return int(std::clamp<qint64>(((dc + 4) >> 3) + 128, 0, 255));
    }

    QImage bild() const
    {
        const int breite = (kopf_.breite + 7) / 8;
        const int hoehe = (kopf_.hoehe + 7) / 8;
        QImage bild(breite, hoehe, QImage::Format_RGB32);
        if (bild.isNull())
            return {};
        const bool grau = kopf_.komponenten.size() == 1;
        for (int y = 0; y < hoehe; ++y) {
            auto *zeile = reinterpret_cast<QRgb *>(bild.scanLine(y));
            for (int x = 0; x < breite; ++x) {
                // The components are taken in the frame's order as brightness, blue difference and
                // red difference; their ids are not consulted.
                const int helligkeit = probe(kopf_.komponenten[0], x, y);
                if (grau) {
                    zeile[x] = qRgb(helligkeit, helligkeit, helligkeit);
                    continue;
                }
                // JFIF's YCbCr.
                const double cb = probe(kopf_.komponenten[1], x, y) - 128.0;
                const double cr = probe(kopf_.komponenten[2], x, y) - 128.0;
                const auto kanal = [](double wert) { return std::clamp(int(wert + 0.5), 0, 255); };
                zeile[x] = qRgb(kanal(helligkeit + 1.402 * cr), kanal(helligkeit - 0.344136 * cb - 0.714136 * cr),
                                kanal(helligkeit + 1.772 * cb));
            }
        }
        return bild;
    }

    const uchar *d_;
    qsizetype n_;
    QSize erwartet_;
    qsizetype pos_ = 0;
    Kopf kopf_;
    std::array<Huffman, 4> dcTabellen_{};
    // The step stays 1 for a table the file never sent.
    std::array<int, 4> dcSchritt_{1, 1, 1, 1};
    // In MCUs; 0 means the scans have no restart markers. It stays in force until the next DRI
    // segment.
    int neustartAbstand_ = 0;
};

} // namespace

QImage ProgressivesJpegAchtel(const uchar *daten, qsizetype groesse, QSize erwartet)
{
    if (!daten || erwartet.isEmpty())
        return {};
    return Dekoder(daten, groesse, erwartet).lesen();
}

} // namespace platform

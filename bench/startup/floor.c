/* The floor of the start-up word: what any program must do to put the last frequency on the
 * board, on libftdi1 alone. Reads slot 10, counts the FT245s, opens the first, sets bit-bang,
 * resets it, clears its write buffer, clocks the word in with 97 single-byte writes (four pin
 * states a bit and the closing one) and closes it. Nothing is shown and nothing is kept. */

#include <ftdi.h>
#include <stdio.h>
#include <stdlib.h>

enum { Enable = 0x01, Clock = 0x02, Data = 0x04, WordEnd = 0x10 };

static void Write(struct ftdi_context* ftdi, unsigned char pins) {
    ftdi_write_data(ftdi, &pins, 1);
}

int main(void) {
    const char* config = getenv("XDG_CONFIG_HOME");
    char path[4096];
    snprintf(path, sizeof path, "%s/mirelkan/Software/Mirelkan/10", config ? config : ".");
    FILE* slot = fopen(path, "r");
    long frequency = 0;
    if (slot == NULL || fscanf(slot, "%ld", &frequency) != 1) return 1;
    fclose(slot);

    /* The divider in 50 kHz steps, least significant bit first; then T0, T1, B0 (sound on), B1,
     * B2, TB, R0 to R2 for 50 kHz and S for the FM input. */
    char word[25];
    long divider = frequency / 50000;
    for (int bit = 0; bit < 14; ++bit, divider /= 2) word[bit] = divider % 2 == 1 ? '1' : '0';
    snprintf(word + 14, sizeof word - 14, "%s", "0010000011");

    struct ftdi_context* ftdi = ftdi_new();
    struct ftdi_device_list* devices = NULL;
    const int count = ftdi_usb_find_all(ftdi, &devices, 0x0403, 0x6001);
    ftdi_list_free(&devices);
    if (count < 1 || ftdi_usb_open(ftdi, 0x0403, 0x6001) != 0) {
        ftdi_free(ftdi);
        return 1;
    }
    ftdi_set_bitmode(ftdi, 0xFF, BITMODE_BITBANG);
    ftdi_usb_reset(ftdi);
    ftdi_tcoflush(ftdi);
    for (int at = 0; at < 24; ++at) {
        const unsigned char low = Enable | (word[at] == '1' ? Data : 0);
        Write(ftdi, low);
        Write(ftdi, low);
        Write(ftdi, low | Clock);
        Write(ftdi, low | Clock);
    }
    Write(ftdi, WordEnd);
    ftdi_usb_close(ftdi);
    ftdi_free(ftdi);
    return 0;
}

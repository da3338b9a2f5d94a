#pragma once
/* The floor for the cipher benchmark: the same algorithm in plain C, in place on words. */
#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif
void plain_xxtea_encrypt(uint32_t* v, size_t n, const uint32_t k[4]);
void plain_xxtea_decrypt(uint32_t* v, size_t n, const uint32_t k[4]);
#ifdef __cplusplus
}
#endif
